/*
 * Connects the game to the native push extension. `init` registers for a token and passes the
 * extension's events on through this class's signals, while the other methods forward their calls
 * directly. The first outcome of the registration settles `firstToken`, and later tokens still
 * update `pushNotificationToken`.
 */
#include "logic/managers/app/PushNotificationManager.h"

#include "logic/AppConstants.h"

namespace logic {

namespace {

using Event = PushNotificationManager::Event;

const TriggerFuture<std::string> firstToken;

nativeExtensions::PushNotification& push() {
    return nativeExtensions::PushNotification::getInstance();
}

void keepToken(const Event& event) {
    // Stored before the future completes, so that whoever waits on it finds the same token in the
    // field.
    PushNotificationManager::pushNotificationToken = event.token;
    firstToken.complete(event.token);
}

}  // namespace

void PushNotificationManager::init() {
    if (!push().isPushNotificationSupported()) {
        // Fails at once, since no answer will come and waiting callers would hang. The listeners
        // below aren't added then.
        firstToken.fail();
        return;
    }
    // Both listeners are in place before the registration, so that an immediate answer isn't
    // missed.
    push().permissionGivenWithToken.add(keepToken);
    push().permissionRefused.add([] { firstToken.fail(); });
    push().registerForPushNotification(AppConstants::GOOGLE_PLAY_ACCOUNT());

    push().addListenerForStarterNotifications([](const Event& event) { startingFromNotification.dispatch(event); });
    push().appBroughtToForegroundFromNotification.add(
        [](const Event& event) { broughtToForegroundFromNotification.dispatch(event); });
    push().notificationReceivedWhenInForeground.add(
        [](const Event& event) { notificationReceivedWhenInForegroundEvent.dispatch(event); });
}

Future<std::string> PushNotificationManager::onPushNotificationToken() {
    // Each call answers the same future, which exists before `init`, so callers may ask before the
    // registration has begun.
    return firstToken;
}

void PushNotificationManager::setBadgeNumberValue(int value) {
    push().setBadgeNumberValue(value);
}

void PushNotificationManager::setIsAppInForeground(bool value) {
    push().setIsAppInForeground(value);
}

void PushNotificationManager::sendLocalNotification(const std::string& text, int64_t time, const std::string& app,
                                                    int recurence, int64_t notifId) {
    // `notifId` is the number to give `cancelLocalNotification` later; a caller that leaves it out
    // sends 0.
    push().sendLocalNotification(text, time, app, recurence, notifId);
}

void PushNotificationManager::cancelLocalNotification(int64_t id) {
    push().cancelLocalNotification(id);
}

}  // namespace logic
