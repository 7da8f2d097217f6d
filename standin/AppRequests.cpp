#include "standin/AppRequests.h"

#include <fmt/format.h>

#include "platform/core/Digest.h"
#include "standin/Addresses.h"

namespace standin {
namespace {

std::string requestId(const Json& row, const std::string& recipientFacebookId) {
    return toText(member(row, "id")) + "_" + recipientFacebookId;
}

// The month counts from 0.
std::string flowId(const Person& from, const Person& to, const DateTime& date, int index) {
    return fmt::format("{}::{}::{}-{}-{}::{}", from.userId, to.userId, date.month - 1, date.day, date.year, index);
}

}  // namespace

Json AppRequests::record(const std::string& senderFacebookId, const std::string& data) {
    return {{"application", {{"id", FACEBOOK_APP_ID}}}, {"from", {{"id", senderFacebookId}}}, {"data", data}};
}

std::string AppRequests::send(const Person& from, const Person& to, const std::string& data) {
    const auto id = deliver(to.facebookId, record(from.facebookId, data));
    const auto giftId = toText(member(parseJson(data).value_or(Json()), "giftId"));
    if (to.sample && to.circle != Circle::Invitable && !giftId.empty()) sendGift(to, from, giftId, SAMPLE_REPLY_DELAY);
    return id;
}

std::string AppRequests::sendGift(const Person& from, const Person& to, const std::string& giftId, Millis delay) {
    const int index = countGift(from, to);
    Json data = {{"data_version", ""},
                 {"flowId", flowId(from, to, DateTime::utc(clock.wallTime()), index)},
                 {"giftId", giftId},
                 {"giftSentIndex", index},
                 {"senderId", from.facebookId}};
    if (from.circle == Circle::Stranger || to.circle == Circle::Stranger) {
        data["isSmartMatch"] = true;
        data["senderFirstName"] = from.firstName();
        data["senderLastName"] = from.lastName();
        data["senderKivId"] = from.userId;
    }
    return deliver(to.facebookId, record(from.facebookId, stringify(data)), delay);
}

std::string AppRequests::deliver(const std::string& recipientFacebookId, const Json& record, Millis delay) {
    const UtcMillis due = delay > 0ms ? clock.wallTime() + delay.count() : 0;
    const auto row = database.first("INSERT INTO requests (recipient, record, due) VALUES (?, ?, ?) RETURNING id",
                                    recipientFacebookId, stringify(record), due);
    return requestId(row, recipientFacebookId);
}

Json AppRequests::waitingFor(const std::string& facebookId) {
    auto records = Json::array();
    for (const auto& row :
         database.query("SELECT id, record FROM requests WHERE recipient = ? AND due <= ? ORDER BY id", facebookId,
                        clock.wallTime())) {
        Json record = database.parsed(row, "record");
        if (record.is_object()) record["id"] = requestId(row, facebookId);
        records.push_back(std::move(record));
    }
    return records;
}

bool AppRequests::remove(const std::string& recipientFacebookId, const std::string& requestId,
                         const std::string& token) {
    const auto digest = sha256Hex(token);
    database.query("DELETE FROM deletions WHERE time < ?", clock.wallTime() - DELETION_MEMORY.count());
    const auto removed =
        database.query("DELETE FROM requests WHERE recipient = ? AND id || '_' || recipient = ? RETURNING id",
                       recipientFacebookId, requestId);
    if (!removed.empty()) database.query("INSERT INTO deletions VALUES (?, ?, ?)", requestId, digest, clock.wallTime());
    return !database.query("SELECT 1 FROM deletions WHERE request = ? AND token_digest = ?", requestId, digest).empty();
}

int AppRequests::countGift(const Person& from, const Person& to) {
    const auto row = database.first(
        "INSERT INTO gifts_sent VALUES (?, ?, 1) ON CONFLICT DO UPDATE SET count = count + 1 RETURNING count",
        from.facebookId, to.facebookId);
    return toInt(member(row, "count"));
}

}  // namespace standin
