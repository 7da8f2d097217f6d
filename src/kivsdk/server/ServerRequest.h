#pragma once

#include "kivsdk/utils/func/Future.h"
#include "platform/core/Clock.h"
#include "platform/core/Http.h"

namespace kivsdk {

class HttpAttempts;
class KivApp;

// A server call that identical calls in flight share. It succeeds with the parsed answer, and fails with a
// `ServerError` when that has a truthy "error".
class ServerRequest : public FutureState {
public:
    static constexpr auto ERROR_PURGED = "purged";

    // An address that contains "http" is used as it is, with the data alone. Any other is a path on the app's
    // server and gains the token and the versions; without an app or its host, the call fails without value.
    static Future<Json> call(const std::string& url, Json data = {}, const Ptr<KivApp>& app = nullptr,
                             const std::string& method = "POST", Millis timeout = 0ms);
    // `call`, with a path on the SDK backend.
    static Future<Json> sdkCall(const std::string& path, Json data = {}, const std::string& method = "POST",
                                Millis timeout = 0ms);
    // At logout: every call in flight fails with "purged" when its answer arrives, and is shared no more.
    static void purgeCalls();

    // While the flag is set, the signal tells of every piece of every answer.
    static inline bool monitorNetProgress = false;
    static inline Signal<> onNetProgress;

    ServerRequest(const std::string& url, const Json& data, const std::string& method);
    void init() override;
    void settle(const EitherBase& either) override;

private:
    static Future<Json> whenConfigured(const std::string& url, const Json& data, const std::string& method,
                                       Millis timeout);
    static Future<Json> sendOrShare(const std::string& url, const Json& data, const std::string& method,
                                    Millis timeout);
    void sendRequest();
    void handleResponse(const std::string& answer);
    void onIoError(const IoError& error);

    // Calls with the same identity are shared.
    std::string identity;
    std::string loggedUrl;
    std::string loggedData;
    Ptr<HttpAttempts> attempts;
    bool purged = false;
};

}  // namespace kivsdk
