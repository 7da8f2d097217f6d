/*
 * Sends invitations by Messenger or SMS and opens a conversation with a given friend. An
 * invitation first waits for a shortened link and then opens the dialog or composer with it, while
 * a conversation needs no link and opens an address at once. The support checks choose the
 * channel.
 */
#include "logic/managers/app/MessageManager.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/anes/KivANEManager.h"
#include "kivsdk/anes/interfaces/IDeviceCapabilities.h"
#include "kivsdk/services/TrackingService.h"
#include "logic/managers/app/FacebookManager.h"
#include "logic/managers/app/LocalizationManager.h"
#include "logic/managers/app/Logger.h"
#include "nativeExtensions/DeviceCapabilities.h"
#include "platform/core/Host.h"
#include "platform/core/Settings.h"
#include "platform/core/Text.h"

namespace logic {

namespace {

// `reference` names the channel, so that the tracked links of Messenger and SMS can be told apart.
Future<std::string> shortPlayLink(const std::string& reference) {
    return Kiv::tracking().addTrackingAndShortenURL(settings().landingPage + "/play", reference);
}

// The dialog's answer is only logged; nothing else here depends on whether the player sent the
// message.
void openMessengerDialog(const std::string& link) {
    FacebookManager::messageLink(link, "ZindyKiv", "", L("message_to_user"), settings().messengerIcon,
                                 [](const Json& answer) { Logger::info("Messenger dialog", stringify(answer)); });
}

void openSmsComposer(const std::string& link) {
    Kiv::anes().deviceCapabilities()->sendMsgWithSms(L("message_to_user") + " " + link);
}

// To be followed by the friend's id.
std::string conversationAddress() {
    // Goes from the most direct way to the most general: the web address comes last because it
    // needs neither app.
    if (MessageManager::messengerSupported()) return "fb-messenger://user-thread/";
    if (nativeExtensions::DeviceCapabilities::instance().canOpenURL("fb://")) return "fb://profile/";
    return settings().facebookMessagePage + "/messages/";
}

}  // namespace

bool MessageManager::messengerSupported() {
    return FacebookManager::canPresentMessageDialog();
}

bool MessageManager::smsSupported() {
    return Kiv::anes().deviceCapabilities()->hasSmsEnabled();
}

void MessageManager::displayMessengerApp() {
    shortPlayLink("fb_messenger").onSuccess(openMessengerDialog);
}

void MessageManager::displaySMSApp() {
    shortPlayLink("sms").onSuccess(openSmsComposer);
}

void MessageManager::sendMessageToAnyFriend() {
    // The check belongs here, since `displayMessengerApp` and `displaySMSApp` don't test for
    // support themselves.
    if (messengerSupported()) {
        displayMessengerApp();
    } else if (smsSupported()) {
        displaySMSApp();
    }
}

void MessageManager::sendMessageToAFacebookFriend(const std::string& fb_id) {
    // Encoding keeps special characters in the id from changing the structure of the address.
    host().openUrl(conversationAddress() + text::percentEncode(fb_id));
}

}  // namespace logic
