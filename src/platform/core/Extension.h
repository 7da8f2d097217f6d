#pragma once

#include <string>

#include "platform/core/Json.h"
#include "platform/core/Signal.h"

namespace platform {

// A native feature of the host, reached by named calls and reporting through status events.
class Extension : public Object {
public:
    // `args` is an array; a picture travels as a binary value that holds a PNG. An unknown call answers null.
    virtual Json call(const std::string& name, const Json& args) = 0;

    // A code and its text (the "level"). Dispatched from the loop, never inside `call`.
    Signal<std::string, std::string> status;

protected:
    // Dispatches `status` in the next frame.
    void report(std::string code, std::string level = {});
};

// The ids by which `Host::extension` finds them.
namespace extensionId {
inline constexpr auto ALERT = "com.quorvane.Alert";
inline constexpr auto APP_GROUP = "com.quorvane.AppGroup";
inline constexpr auto ATTRIBUTION = "com.quorvane.Attribution";
inline constexpr auto BACKGROUND_FETCH = "com.quorvane.BackgroundFetch";
inline constexpr auto CAPABILITIES = "com.quorvane.DeviceCapabilities";
inline constexpr auto DEVICE_ID = "com.quorvane.DeviceId";
inline constexpr auto FACEBOOK = "com.quorvane.Facebook";
inline constexpr auto NETWORK_INFO = "com.quorvane.NetworkInfo";
inline constexpr auto PUSH_NOTIFICATION = "com.quorvane.PushNotification";
inline constexpr auto SHARE = "com.quorvane.Share";
}  // namespace extensionId

}  // namespace platform
