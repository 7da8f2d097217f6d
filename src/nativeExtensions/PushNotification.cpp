/*
 * Sends registrations, local notifications and badge changes to the push extension, and turns its
 * statuses into typed events. onStatus handles the outcome of a registration and log lines itself;
 * other codes go to announceNotification, which finds the matching signal in a table and attaches
 * the parsed payload. A single instance per process is enforced by the constructor.
 */
#include "nativeExtensions/PushNotification.h"

#include <stdexcept>

#include "platform/core/Host.h"

namespace nativeExtensions {
namespace {

using Event = PushNotificationEvent;

struct NotificationKind {
    const char* code;
    const char* type;
    // A pointer to member, so the constant table can name a signal before any instance exists.
    Signal<Event> PushNotification::*signal;
};

// Ties each status code to the event type and the signal that announce it. A new kind of
// notification needs a row here.
constexpr NotificationKind NOTIFICATION_KINDS[] = {
    {"COMING_FROM_NOTIFICATION", Event::COMING_FROM_NOTIFICATION_EVENT, &PushNotification::comingFromNotification},
    {"APP_STARTING_FROM_NOTIFICATION", Event::APP_STARTING_FROM_NOTIFICATION_EVENT,
     &PushNotification::appStartingFromNotification},
    {"APP_BROUGHT_TO_FOREGROUND_FROM_NOTIFICATION", Event::APP_BROUGHT_TO_FOREGROUND_FROM_NOTIFICATION_EVENT,
     &PushNotification::appBroughtToForegroundFromNotification},
    {"APP_STARTED_IN_BACKGROUND_FROM_NOTIFICATION", Event::APP_STARTED_IN_BACKGROUND_FROM_NOTIFICATION_EVENT,
     &PushNotification::appStartedInBackgroundFromNotification},
    {"NOTIFICATION_RECEIVED_WHEN_IN_FOREGROUND", Event::NOTIFICATION_RECEIVED_WHEN_IN_FOREGROUND_EVENT,
     &PushNotification::notificationReceivedWhenInForeground},
};

// Gives null both for an empty payload and for one that does not parse, but logs only the second.
// The event is dispatched either way.
Json readPayload(const std::string& payload) {
    if (payload.empty()) return {};
    if (auto parameters = parseJson(payload)) return *parameters;
    host().log("[PushNotification Error] cannot parse the params string " + payload);
    return {};
}

}  // namespace

PushNotification::PushNotification() : ExtensionWrapper(extensionId::PUSH_NOTIFICATION, Reach::PhonesOnly) {
    static bool constructed = false;
    // The flag is set on the first construction and never cleared, so a second one throws even if
    // the first object is gone.
    if (std::exchange(constructed, true)) {
        throw std::logic_error("This is a singleton, use getInstance, do not call the constructor directly");
    }
    // Logged on phones only, since elsewhere the extension is not even looked up.
    if (onPhone() && !available()) host().log("extCtx is null.");
}

void PushNotification::registerForPushNotification(const std::optional<std::string>& projectId) {
    call("registerPush", orNull(projectId));
}

void PushNotification::setBadgeNumberValue(int value) {
    call("setBadgeNb", value);
}

void PushNotification::sendLocalNotification(const std::string& message, int64_t timestamp, const std::string& title,
                                             int recurrenceType, int64_t notificationId) {
    // The default id 0 stands for no id and is left out of the call: id 7 sends five arguments, id
    // 0 only four.
    if (notificationId == DEFAULT_LOCAL_NOTIFICATION_ID) {
        call("sendLocalNotification", message, timestamp, title, recurrenceType);
    } else {
        call("sendLocalNotification", message, timestamp, title, recurrenceType, notificationId);
    }
}

void PushNotification::cancelLocalNotification(int64_t notificationId) {
    // As in sending, id 0 is not passed on; the extension gets the call without an argument.
    if (notificationId == DEFAULT_LOCAL_NOTIFICATION_ID) {
        call("cancelLocalNotification");
    } else {
        call("cancelLocalNotification", notificationId);
    }
}

void PushNotification::setIsAppInForeground(bool value) {
    call("setIsAppInForeground", value);
}

void PushNotification::addListenerForStarterNotifications(const Callback<PushNotificationEvent>& listener) {
    if (!available()) return;
    // Added before the fetch, so that a notification reported during that call already finds the
    // listener. Without the extension the listener is not added at all.
    appStartingFromNotification.add(listener);
    call("fetchStarterNotification");
}

void PushNotification::onStatus(const std::string& code, const std::string& level) {
    if (code == "TOKEN_SUCCESS") {
        permissionGivenWithToken.dispatch({.type = Event::PERMISSION_GIVEN_WITH_TOKEN_EVENT, .token = level});
    } else if (code == "TOKEN_FAIL") {
        // The error code is a fixed text; what the extension reported goes into the message.
        permissionRefused.dispatch(
            {.type = Event::PERMISSION_REFUSED_EVENT, .errorCode = "NativeCodeError", .errorMessage = level});
    } else if (code == "LOGGING") {
        host().log("[PushNotification] LOGGING " + level);
    } else {
        announceNotification(code, level);
    }
}

void PushNotification::announceNotification(const std::string& code, const std::string& payload) {
    for (const auto& kind : NOTIFICATION_KINDS) {
        // The payload is parsed only for a code that matches. An unknown code passes through the
        // loop without an event or a log line.
        if (code == kind.code) (this->*kind.signal).dispatch({.type = kind.type, .parameters = readPayload(payload)});
    }
}

}  // namespace nativeExtensions
