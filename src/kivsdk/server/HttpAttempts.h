#pragma once

#include "kivsdk/Prelude.h"
#include "platform/core/Http.h"

namespace kivsdk {

// The stream of one request, and the rule by which it is sent a second time.
class HttpAttempts : public HttpStream {
public:
    // The first send included.
    static constexpr int MAX_ATTEMPTS = 2;

    enum class Verdict { Resend, NotConnected, GiveUp };

    explicit HttpAttempts(HttpRequest request) : request(std::move(request)) {}
    void init() override;

    void send() { load(request); }
    // Counts a failed attempt, and answers whether another may follow.
    bool countFailure() { return ++_failures < MAX_ATTEMPTS; }
    // Counts the attempt that has met an I/O error, and decides what follows.
    Verdict judgeIoError();

    int failures() const { return _failures; }
    std::optional<int> lastStatus() const { return _lastStatus; }

private:
    HttpRequest request;
    int _failures = 0;
    std::optional<int> _lastStatus;
};

}  // namespace kivsdk
