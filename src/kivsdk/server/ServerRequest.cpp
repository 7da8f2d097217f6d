/*
 * Makes server calls that identical calls in flight share. `call` and `sdkCall` settle the address
 * and the data, `whenConfigured` holds them until the facade is ready, and `sendOrShare` joins a
 * matching request in `underWay` or sends a new one. A request stays in that list through a
 * resend, until `settle` takes it out. A purge only sets a flag, which stops further sharing at
 * once and is read again when the answer arrives.
 */
#include "kivsdk/server/ServerRequest.h"

#include <fmt/format.h>

#include "kivsdk/Kiv.h"
#include "kivsdk/constants/KivSdkConfig.h"
#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/server/Envelope.h"
#include "kivsdk/server/HttpAttempts.h"
#include "kivsdk/services/models/KivApp.h"
#include "kivsdk/utils/KivLogger.h"
#include "kivsdk/utils/KivUtils.h"
#include "kivsdk/utils/Redaction.h"
#include "kivsdk/utils/func/FutureTimer.h"
#include "platform/core/Text.h"

namespace kivsdk {
namespace {

// Keeps each call alive until its result, purged or not.
std::vector<Ptr<ServerRequest>> underWay;

bool isFullAddress(const std::string& url) {
    return text::contains(url, "http");
}

// Data {"a":1} sent with POST gives the text `POST`, the address and {"a":1}, parted by spaces.
// Wrapped data includes the token, so calls with different tokens do not match.
std::string identityOf(const std::string& url, const Json& data, const std::string& method) {
    return method + " " + url + " " + stringify(asObject(data));
}

Future<Json> failingAfter(Millis timeout, const Future<Json>& call) {
    // A time-out of 0 or less sets no limit, and the call is handed back as it is.
    if (timeout <= 0ms) return call;
    return call.unless(FutureTimer::delay(timeout).map([] { return KivSdkErrors::REQUEST_TIMEOUT; }));
}

}  // namespace

Future<Json> ServerRequest::call(const std::string& url, Json data, const Ptr<KivApp>& app, const std::string& method,
                                 Millis timeout) {
    if (isFullAddress(url)) return whenConfigured(url, data, method, timeout);
    if (!app || app->host().empty()) {
        KivLogger::error("ServerRequest.call", app ? "app.host must not be null" : "app must not be null");
        return Future<Json>::failed();
    }
    return whenConfigured("https://" + app->host() + "/api" + url,
                          envelope::wrap(std::move(data), envelope::tokenFor(app), Kiv::clientVersion()), method,
                          timeout);
}

Future<Json> ServerRequest::sdkCall(const std::string& path, Json data, const std::string& method, Millis timeout) {
    if (isFullAddress(path)) return whenConfigured(path, data, method, timeout);
    return whenConfigured(KivSdkConfig::serverUrl() + "/api" + path,
                          envelope::wrap(std::move(data), Kiv::authToken(), Kiv::clientVersion()), method, timeout);
}

Future<Json> ServerRequest::whenConfigured(const std::string& url, const Json& data, const std::string& method,
                                           Millis timeout) {
    // The arguments are captured by value, since the callback may run after this function has
    // returned. The search for a matching call also waits until then, so identical calls that were
    // made before the configuration can still share one request.
    return Kiv::configured().chainResult(unowned, [=] { return sendOrShare(url, data, method, timeout); });
}

Future<Json> ServerRequest::sendOrShare(const std::string& url, const Json& data, const std::string& method,
                                        Millis timeout) {
    const std::string wanted = identityOf(url, data, method);
    for (const auto& other : underWay) {
        // Through a copy, so that this caller's time-out leaves the others waiting.
        if (!other->purged && other->identity == wanted) return failingAfter(timeout, Future<Json>(other).copy());
    }
    const auto request = make<ServerRequest>(url, data, method);
    // Listed before it is sent: if a result came during the send, `settle` would find nothing to
    // erase, and a finished request would then stay in the list.
    underWay.push_back(request);
    request->sendRequest();
    return failingAfter(timeout, Future<Json>(request));
}

void ServerRequest::purgeCalls() {
    for (const auto& request : underWay) request->purged = true;
}

// The identity comes from the same function that `sendOrShare` uses for its search, so the two
// texts can be compared directly. Both log texts are made once here and serve a resend as well.
ServerRequest::ServerRequest(const std::string& url, const Json& data, const std::string& method)
    : identity(identityOf(url, data, method)),
      loggedUrl(redaction::ofAddress(url)),
      loggedData(redaction::ofData(asObject(data))),
      attempts(make<HttpAttempts>(HttpRequest{url, method, KivUtils::objectToURLVariables(data)})) {}

void ServerRequest::init() {
    // This callback touches only static members, so unlike the two below it is added without an
    // owner.
    attempts->progress.add([] {
        if (monitorNetProgress) onNetProgress.dispatch();
    });
    attempts->complete.add(this, [this] { handleResponse(attempts->body()); });
    attempts->ioError.add(this, &ServerRequest::onIoError);
    if (Kiv::hasInstance()) Future<>(shared(this)).onError(Kiv::genericErrorHandler());
}

void ServerRequest::sendRequest() {
    KivLogger::info("Server call    ", loggedUrl, loggedData);
    attempts->send();
}

void ServerRequest::handleResponse(const std::string& answer) {
    // This comes before the check for a garbled answer, so that the answer to a purged call does
    // not set off a resend.
    if (purged) return fail(ERROR_PURGED);
    const bool garbled = text::contains(answer, "error ") && text::contains(answer, "WrongAnswersFormat");
    // A garbled answer uses up an attempt just as an I/O error does, from the same count. With a
    // limit of 2, the first failure makes the count 1 and the call is sent again; a second makes
    // it 2, and the answer goes on to `open` as it stands.
    if (garbled && attempts->countFailure()) return sendRequest();
    KivLogger::info("Server callback", loggedUrl);
    settle(envelope::open(answer));
}

void ServerRequest::onIoError(const IoError& error) {
    // The failure is counted here, so the message below already includes it. A status of 0 in the
    // message means that none was reported.
    const auto verdict = attempts->judgeIoError();
    const auto message = fmt::format("{} failed (#{}) with status: {} ( attempts = {} )", loggedUrl, error.id,
                                     attempts->lastStatus().value_or(0), attempts->failures());
    switch (verdict) {
        case HttpAttempts::Verdict::Resend:
            KivLogger::warn("Server Error", message);
            return sendRequest();
        case HttpAttempts::Verdict::NotConnected:
            KivLogger::warn("Not connected", message);
            Kiv::setIsConnected(false);
            return fail(KivSdkErrors::NOT_CONNECTED);
        case HttpAttempts::Verdict::GiveUp:
            KivLogger::error("Server Error", message);
            return fail(KivSdkErrors::IO_ERROR);
    }
}

void ServerRequest::settle(const EitherBase& either) {
    // The stream is gone once there is a result, so a second result is ignored.
    if (!attempts) return;
    // Out of the list before any callback runs, so that one which calls again is not given this old result.
    const auto self = shared(this);
    std::erase(underWay, self);
    std::exchange(attempts, nullptr)->close();

    if (either.isRight()) {
        Kiv::setIsConnected(true);
    } else {
        KivLogger::warn("Server Call Aborted", loggedUrl, either.getLeft());
    }
    FutureState::settle(envelope::asRequestResult(either));
}

}  // namespace kivsdk
