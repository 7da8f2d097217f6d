#pragma once

#include "kivsdk/services/realtime/RealTimeClient.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Http.h"
#include "platform/core/Json.h"

namespace kivsdk {

// Receives pushes by asking the realtime server again and again for whatever follows its cursor. The server may
// hold a request until there is something to say. After a failure the client waits, longer each time.
class LongPollClient : public RealTimeClient {
public:
    LongPollClient(std::string subscribeKey, Callback<Json> onMessage);
    void init() override;

    void subscribe(const std::vector<std::string>& channels) override;
    void unsubscribe(const std::vector<std::string>& channels) override;

private:
    void poll();
    void pollAt(Millis time);
    void handleAnswer();
    void deliver(const Json& entries);
    void backOff();

    const std::string subscribeKey;
    const Callback<Json> onMessage;
    const Ptr<HttpStream> stream = make<HttpStream>();
    std::vector<std::string> subscribed;
    std::optional<std::string> cursor;
    Millis askedAt{};
    Millis retryDelay{};
    // The next poll, or the time-out of the one under way.
    ScheduledCall nextStep;
};

}  // namespace kivsdk
