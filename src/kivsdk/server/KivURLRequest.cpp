/*
 * Runs one HTTP exchange from `send` to `settle`. `init` connects the stream's signals: a complete
 * answer goes to the virtual `onAnswer`, and an I/O error to `onIoError`, which sends again or
 * fails. `settle` takes `attempts` away, and the null pointer it leaves marks the request as
 * finished for both `send` and `settle`.
 */
#include "kivsdk/server/KivURLRequest.h"

#include <fmt/format.h>

#include <set>

#include "kivsdk/Kiv.h"
#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/server/Envelope.h"
#include "kivsdk/server/HttpAttempts.h"
#include "kivsdk/utils/KivLogger.h"
#include "kivsdk/utils/Redaction.h"

namespace kivsdk {
namespace {

// Keeps each request alive from its first send to its result.
std::set<Ptr<KivURLRequest>> underWay;

}  // namespace

Progressor<std::string> KivURLRequest::call(const std::string& url, FormVariables variables, const std::string& method,
                                            Millis timeout) {
    const auto request = make<KivURLRequest>(url, std::move(variables), method, timeout);
    request->send();
    return Progressor<std::string>(request);
}

KivURLRequest::KivURLRequest(const std::string& url, FormVariables variables, const std::string& method, Millis timeout)
    : _loggedUrl(redaction::ofAddress(url)),
      attempts(make<HttpAttempts>(HttpRequest{url, method, std::move(variables)})) {
    if (timeout > 0ms) deadline.emplace(timeout);
}

void KivURLRequest::init() {
    attempts->progress.add(this, [this](int64_t loaded, int64_t total) {
        // Without a positive total there is no fraction to report. The cast avoids integer
        // division: 50 of 200 gives 0.25, not 0.
        if (total > 0) updateProgress(static_cast<double>(loaded) / total);
    });
    attempts->complete.add(this, [this] { onAnswer(attempts->body()); });
    attempts->ioError.add(this, &KivURLRequest::onIoError);
    if (deadline) deadline->onSuccess(this, [this] { fail(KivSdkErrors::REQUEST_TIMEOUT); });
    if (genericErrorHandler) Future<>(shared(this)).onError(genericErrorHandler);
}

void KivURLRequest::send() {
    // The request may have settled before its first send, for instance while it waited for the
    // configuration.
    if (!attempts) return;
    // A resend passes here too, and the set ignores the second insert.
    underWay.insert(shared(this));
    if (deadline) deadline->start();
    attempts->send();
    logSend();
}

void KivURLRequest::setResponseDelay(Millis delay) {
    if (isComplete()) return KivLogger::warn("KivURLRequest", "request completed, cannot set responseDelay");
    if (responseDelay) KivLogger::warn("KivURLRequest", "responseDelay already set, resetting delay...");
    responseDelay = FutureTimer::delay(delay);
}

void KivURLRequest::logSend() const {
    KivLogger::info(SEND_TITLE, loggedUrl());
}

void KivURLRequest::onAnswer(const std::string& text) {
    settle(Either<std::string>::Right(text));
}

void KivURLRequest::onIoError(const IoError& error) {
    // Judging comes first because it counts this failure, and the log line below reports the new
    // count.
    const auto verdict = attempts->judgeIoError();
    KivLogger::warn("KivURLRequest -   IOERROR", loggedUrl(), fmt::format("id: {}", error.id),
                    fmt::format("status: {}", attempts->lastStatus().value_or(-1)),
                    fmt::format("attempts: {}", attempts->failures()));
    switch (verdict) {
        case HttpAttempts::Verdict::Resend:
            return send();
        case HttpAttempts::Verdict::NotConnected:
            Kiv::setIsConnected(false);
            return fail(KivSdkErrors::NOT_CONNECTED);
        case HttpAttempts::Verdict::GiveUp:
            return fail(KivSdkErrors::IO_ERROR);
    }
}

void KivURLRequest::settle(const EitherBase& either) {
    if (!attempts) return;
    // Erasing the entry from `underWay` may drop the last other pointer to this object, so this
    // one keeps it alive to the end.
    const auto self = shared(this);
    // From here on a second result returns at the top. The local pointer keeps the stream, whose
    // body the log still needs.
    const auto stream = std::exchange(attempts, nullptr);
    stream->close();
    underWay.erase(self);

    if (either.isRight()) {
        Kiv::setIsConnected(true);
        KivLogger::info("KivURLRequest - RESPONSE", loggedUrl(), redaction::ofAnswer(stream->body()));
    } else {
        KivLogger::warn("KivURLRequest -     FAIL", loggedUrl(), either.getLeft());
    }
    const Future<> delayOver = responseDelay ? *responseDelay : Future<>::completed();
    responseDelay.reset();
    // The base class is named outright because the override would return at once now that
    // `attempts` is null. The captured `self` keeps the request alive through the delay.
    delayOver.onSuccess(unowned,
                        [self, result = envelope::asRequestResult(either)] { self->ProgressState::settle(result); });
}

}  // namespace kivsdk
