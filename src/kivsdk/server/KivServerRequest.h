#pragma once

#include "kivsdk/server/KivJSONRequest.h"
#include "kivsdk/server/RequestPath.h"

namespace kivsdk {

class KivApp;

// A call to an app's own server. It carries the auth token and the versions beside the caller's data, and waits for
// the facade's configuration. It succeeds with an object: an answer with a truthy "error" fails with that code, and
// one that is no object with "SERVER_ERROR".
class KivServerRequest : public KivJSONRequest {
public:
    // The app defaults to the configured one.
    static Progressor<Json> call(const RequestPath& path, Json data = {}, Ptr<KivApp> app = nullptr,
                                 const std::string& method = "POST", Millis timeout = 0ms);

    using KivJSONRequest::KivJSONRequest;
    void init() override;

    // Written between "https://" and the app's host.
    static inline std::string hostVersionPrefix;
    // The client version that is sent while the facade has none.
    static inline std::string preInitVersion;

protected:
    static Progressor<Json> callServer(const std::string& server, const RequestPath& path, Json data,
                                       const std::string& authToken, const std::string& method, Millis timeout);
    static void purgeCalls();

    void onAnswer(const std::string& text) override;

private:
    // The number of purges before this call was made.
    int epoch = 0;
};

}  // namespace kivsdk
