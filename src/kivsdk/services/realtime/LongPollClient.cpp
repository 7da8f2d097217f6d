#include "kivsdk/services/realtime/LongPollClient.h"

#include <algorithm>

#include "platform/core/Settings.h"

namespace kivsdk {
namespace {

// Keeps a server that answers "nothing" at once from being asked every frame.
constexpr Millis MIN_IDLE_INTERVAL = 1s;
// The server holds a request for 20 s at most, so a longer silence is a dead connection.
constexpr Millis ANSWER_TIMEOUT = 30s;
constexpr Millis FIRST_RETRY_DELAY = 1s;
constexpr Millis MAX_RETRY_DELAY = 60s;

}  // namespace

LongPollClient::LongPollClient(std::string subscribeKey, Callback<Json> onMessage)
    : subscribeKey(std::move(subscribeKey)), onMessage(std::move(onMessage)) {}

void LongPollClient::init() {
    stream->complete.add(this, &LongPollClient::handleAnswer);
    stream->ioError.add(this, &LongPollClient::backOff);
}

void LongPollClient::subscribe(const std::vector<std::string>& channels) {
    subscribed = channels;
    retryDelay = 0ms;
    stream->close();
    // Without a cursor, a later subscription does not replay what was pushed in between.
    if (subscribed.empty()) cursor.reset();
    pollAt(loop().clock().elapsed());
}

void LongPollClient::unsubscribe(const std::vector<std::string>& channels) {
    auto kept = subscribed;
    for (const auto& channel : channels) std::erase(kept, channel);
    subscribe(kept);
}

void LongPollClient::pollAt(Millis time) {
    nextStep.cancel();
    if (!subscribed.empty()) nextStep = loop().at(time, {this, &LongPollClient::poll});
}

void LongPollClient::poll() {
    HttpRequest request{.url = settings().realtime + "/subscribe",
                        .variables = {{"key", subscribeKey}, {"channels", stringify(subscribed)}}};
    if (cursor) request.variables.emplace_back("cursor", *cursor);
    askedAt = loop().clock().elapsed();
    nextStep = loop().after(ANSWER_TIMEOUT, {this, &LongPollClient::backOff});
    stream->load(request);
}

void LongPollClient::handleAnswer() {
    const Json answer = parseJson(stream->body()).value_or(Json());
    const auto newCursor = toOptionalText(member(answer, "cursor"));
    if (!newCursor) return backOff();

    cursor = newCursor;
    retryDelay = 0ms;
    const Json& entries = asArray(member(answer, "messages"));
    pollAt(entries.empty() ? askedAt + MIN_IDLE_INTERVAL : loop().clock().elapsed());
    deliver(entries);
}

void LongPollClient::deliver(const Json& entries) {
    for (const Json& entry : entries) {
        // Checked for each message, since a listener may unsubscribe.
        const bool wanted = std::ranges::count(subscribed, toText(member(entry, "channel"))) > 0;
        const Json& message = member(entry, "message");
        if (wanted && message.is_object()) onMessage(message);
    }
}

void LongPollClient::backOff() {
    stream->close();
    retryDelay = std::clamp(retryDelay * 2, FIRST_RETRY_DELAY, MAX_RETRY_DELAY);
    pollAt(loop().clock().elapsed() + retryDelay);
}

}  // namespace kivsdk
