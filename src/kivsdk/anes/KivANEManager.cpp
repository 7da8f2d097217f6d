/*
 * Fills the slots of `ports` after construction and chooses the storage that the SDK works with.
 * Each setter hands its slot and the interface's name to one shared helper, which warns about a
 * replacement and then moves the new port in. Storage has no setter: it comes from the `Ports`
 * given to the constructor, or else from the shared `StorageManager`.
 */
#include "kivsdk/anes/KivANEManager.h"

#include "kivsdk/utils/KivLogger.h"
#include "kivsdk/utils/StorageManager.h"

namespace kivsdk {
namespace {

// Filling an empty slot or setting the same port again logs nothing. Null over a held port does
// warn, and empties the slot.
template <class Port>
void replacePort(Ptr<Port>& held, Ptr<Port> port, const std::string& name) {
    if (held && held != port) KivLogger::warn(name + " has already been set! Overwriting...");
    held = std::move(port);
}

}  // namespace

IStorageManager& KivANEManager::storage() const {
    return ports.storage ? *ports.storage : StorageManager::instance();
}

void KivANEManager::setDeviceUtil(Ptr<IDeviceUtil> port) {
    replacePort(ports.deviceUtil, std::move(port), "IDeviceUtil");
}

void KivANEManager::setNetworkInfo(Ptr<INetworkInfo> port) {
    replacePort(ports.networkInfo, std::move(port), "INetworkInfo");
}

void KivANEManager::setDeviceIDProvider(Ptr<IDeviceIdProvider> port) {
    replacePort(ports.deviceIDProvider, std::move(port), "IDeviceIdProvider");
}

void KivANEManager::setDeviceCapabilities(Ptr<IDeviceCapabilities> port) {
    replacePort(ports.deviceCapabilities, std::move(port), "IDeviceCapabilities");
}

void KivANEManager::setFacebook(Ptr<IFacebook> port) {
    replacePort(ports.facebook, std::move(port), "IFacebook");
}

void KivANEManager::setGoogleCloudStorageUploadManager(Ptr<IGoogleCloudStorageUpload> port) {
    replacePort(ports.googleCloudStorageUploadManager, std::move(port), "IGoogleCloudStorageUpload");
}

void KivANEManager::setSingleSignOn(Ptr<ISingleSignOn> port) {
    replacePort(ports.singleSignOn, std::move(port), "ISingleSignOn");
}

void KivANEManager::setPinterest(Ptr<IPinterest> port) {
    replacePort(ports.pinterest, std::move(port), "IPinterest");
}

}  // namespace kivsdk
