/*
 * Ties the fields of an app record to their stored names, with the token sealed, and picks the
 * link that opens the app on this device.
 */
#include "kivsdk/services/models/KivApp.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/anes/KivANEManager.h"
#include "kivsdk/anes/interfaces/IDeviceCapabilities.h"

namespace kivsdk {

const ModelType KivApp::MODEL_TYPE =
    ModelType::of<KivApp>("KivApp", {
                                        {"_displayName", &KivApp::_displayName},
                                        {"_iconURL", &KivApp::_iconURL},
                                        {"_installURL", &KivApp::_installURL},
                                        {"_numEvents", &KivApp::_numEvents},
                                        {"_availableToUser", &KivApp::_availableToUser},
                                        {"_host", &KivApp::_host},
                                        {"_authToken", &KivApp::_authToken, ModelField::Storage::Sealed},
                                        {"_openURLs", &KivApp::_openURLs},
                                    });

KivApp::KivApp(std::string appId) : KivModel(std::move(appId)) {}

// The order of the list is the order of preference: if only the second of two links can be opened,
// that one is returned. The result is empty for an empty list and also when no link works, so
// availableToDevice can be true while this finds nothing.
std::string KivApp::openURL() const {
    for (const auto& url : _openURLs) {
        if (Kiv::anes().deviceCapabilities()->canOpenURL(url)) return url;
    }
    return {};
}

}  // namespace kivsdk
