#pragma once

#include "kivsdk/utils/func/FutureTimer.h"
#include "kivsdk/utils/func/Progressor.h"
#include "platform/core/Http.h"

namespace kivsdk {

class HttpAttempts;

// One HTTP request, which succeeds with the text of the answer whatever its status. It is sent again once after an
// I/O error when that may help, keeps `Kiv::isConnected` up to date, and always fails with a `ServerError`.
// A request under way needs no holder.
class KivURLRequest : public ProgressState {
public:
    // A time-out counts from the first send and covers the second; 0 is none.
    static Progressor<std::string> call(const std::string& url, FormVariables variables = {},
                                        const std::string& method = "POST", Millis timeout = 0ms);

    KivURLRequest(const std::string& url, FormVariables variables, const std::string& method, Millis timeout);
    void init() override;

    void send();
    // The result is handed on no earlier than this delay from now.
    void setResponseDelay(Millis delay);
    void settle(const EitherBase& either) override;

    // When set, an error callback of every request that is made afterwards.
    static inline Callback<Error> genericErrorHandler;

protected:
    static constexpr auto SEND_TITLE = "KivURLRequest -     SEND";

    // The address without its credentials.
    const std::string& loggedUrl() const { return _loggedUrl; }
    virtual void logSend() const;
    virtual void onAnswer(const std::string& text);

private:
    void onIoError(const IoError& error);

    std::string _loggedUrl;
    Ptr<HttpAttempts> attempts;  // Dropped as soon as the result is known.
    std::optional<FutureTimer> deadline;
    std::optional<FutureTimer> responseDelay;
};

}  // namespace kivsdk
