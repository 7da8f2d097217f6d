/*
 * Stores published messages in one table and answers subscribers from it by polling. A message's
 * row id serves as the cursor, and all channels share the same sequence. `subscribe` never waits
 * itself: it marks an empty answer as worth holding and leaves the waiting to its caller.
 */
#include "standin/Realtime.h"

#include <algorithm>

#include "platform/core/Numbers.h"
#include "standin/Addresses.h"

namespace standin {
namespace {

constexpr int MESSAGES_KEPT = 1000;

}

void Realtime::publish(const std::string& channel, const Json& message) {
    database.query("INSERT INTO messages (channel, message) VALUES (?, ?)", channel, stringify(message));
    // Must directly follow the insert, whose id it uses. After message 1500, those up to 500 go
    // and 1000 remain, counted over all channels together.
    database.query("DELETE FROM messages WHERE id <= last_insert_rowid() - ?", MESSAGES_KEPT);
}

std::optional<Response> Realtime::serve(const Request& request) {
    if (!request.reaches(REALTIME_HOST) || request.method != "GET" || request.path != "/subscribe") return {};
    return subscribe(request);
}

Response Realtime::subscribe(const Request& request) {
    if (request.text("key") != SUBSCRIBE_KEY) return Response::refusal(UNAUTHORIZED, "AUTHENTICATION_FAILED");
    // Read before the messages, so that one arriving in between would be sent twice and not
    // missed.
    const auto latest = toText(member(database.first("SELECT ifnull(max(id), 0) AS id FROM messages"), "id"));
    const auto channels = request.texts("channels");
    const double cursor = textToNumber(request.has("cursor") ? request.text("cursor") : latest);
    // Written as a negation so that NaN is refused along with negative numbers.
    if (!channels || !(cursor >= 0)) return Response::invalidInput();

    auto messages = Json::array();
    for (const auto& row : database.query("SELECT * FROM messages WHERE id > ? ORDER BY id", truncateToInt64(cursor))) {
        const auto channel = toText(member(row, "channel"));
        if (std::ranges::count(*channels, channel) == 0) continue;
        messages.push_back({{"channel", channel}, {"message", database.parsed(row, "message")}});
    }
    auto response = Response::json({{"cursor", latest}, {"messages", messages}});
    // Without a cursor the subscriber is answered at once, to learn where to start. So is one
    // whose cursor is ahead, such as 900 when the latest is 40: it gets 40 to go on from.
    response.worthHolding = messages.empty() && request.has("cursor") && cursor <= textToNumber(latest);
    return response;
}

}  // namespace standin
