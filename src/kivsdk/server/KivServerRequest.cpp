/*
 * Builds the address and the enveloped data of a server call, and sends it once the facade is
 * configured. Input that cannot be sent comes back as a request that has already failed, so the
 * caller handles both cases through the same `Progressor`. `purgeCalls` raises a counter that all
 * requests share; each one copies it in `init`, and `onAnswer` compares the two.
 */
#include "kivsdk/server/KivServerRequest.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/server/Envelope.h"
#include "kivsdk/services/models/KivApp.h"
#include "kivsdk/utils/KivLogger.h"

namespace kivsdk {
namespace {

int purgeCount = 0;

Progressor<Json> refused(const char* code) {
    // This request is never sent and only carries the failure, so its empty address does not
    // matter.
    const auto request = make<KivJSONRequest>("", Json(), "POST", 0ms);
    request->fail(code);
    return Progressor<Json>(request);
}

}  // namespace

Progressor<Json> KivServerRequest::call(const RequestPath& path, Json data, Ptr<KivApp> app, const std::string& method,
                                        Millis timeout) {
    if (!app) app = Kiv::app();
    if (!app || app->host().empty()) {
        KivLogger::error("KivServerRequest", "app or app.host cannot be null!");
        return refused(KivSdkErrors::NO_APP_HOST);
    }
    return callServer("https://" + hostVersionPrefix + app->host(), path, std::move(data), envelope::tokenFor(app),
                      method, timeout);
}

Progressor<Json> KivServerRequest::callServer(const std::string& server, const RequestPath& path, Json data,
                                              const std::string& authToken, const std::string& method, Millis timeout) {
    if (!path.text()) return refused(KivSdkErrors::INVALID_INPUT);
    const std::string version = Kiv::clientVersion().empty() ? preInitVersion : Kiv::clientVersion();
    const auto request = make<KivServerRequest>(server + "/api" + *path.text(),
                                                envelope::wrap(std::move(data), authToken, version), method, timeout);
    // The callback's own pointer keeps the request alive while it waits, even if the caller drops
    // the `Progressor`.
    Kiv::configured().onResult(unowned, [request] { request->send(); });
    return Progressor<Json>(request);
}

void KivServerRequest::init() {
    KivJSONRequest::init();
    epoch = purgeCount;
}

void KivServerRequest::purgeCalls() {
    ++purgeCount;
}

void KivServerRequest::onAnswer(const std::string& text) {
    // A call made at count 2 is refused once a purge has raised the count to 3, whatever the
    // answer says.
    if (epoch != purgeCount) return fail(KivSdkErrors::REQUEST_PURGED);
    const auto answer = envelope::open(text);
    if (answer.isRight() && !answer.getRight().is_object()) return fail(KivSdkErrors::SERVER_ERROR);
    settle(answer);
}

}  // namespace kivsdk
