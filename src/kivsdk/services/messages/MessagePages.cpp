/*
 * Loads one page of a chat's history, newest first, from the local message table or from the
 * backend. A stored page is rebuilt from rows and then judged on whether it can be used without
 * asking the server. A server page is sorted and marked before its records go to the chat service,
 * and the rest of the answer then updates the chat. The prevMsgState markers tie both paths
 * together: the completeness test reads from stored messages what the server path writes into the
 * records.
 */
#include "kivsdk/services/messages/MessagePages.h"

#include <fmt/format.h>

#include "kivsdk/Kiv.h"
#include "kivsdk/datastore/LocalDatabase.h"
#include "kivsdk/datastore/ModelDatabaseService.h"
#include "kivsdk/server/KivSDKRequest.h"
#include "kivsdk/services/ChatService.h"
#include "kivsdk/services/Records.h"

namespace kivsdk {

namespace messagePages {
namespace {

using Messages = KivChat::Messages;

constexpr size_t NEWEST_PAGE_SIZE = 20;
constexpr size_t OLDER_PAGE_SIZE = 40;

// Each row writes to its own slot of a list sized beforehand, so the page keeps the order of the
// rows whatever order the models arrive in. The list is shared because the callbacks can outlive
// this call. A row that does not give a KivMessage counts as a failure.
Future<Messages> messagesOfRows(const Json& rows) {
    const auto page = std::make_shared<Messages>(asArray(rows).size());
    Future<> built = Future<>::completed();
    for (size_t index = 0; index < page->size(); ++index) {
        const auto place = [page, index](const Ptr<KivModel>& model) {
            (*page)[index] = std::dynamic_pointer_cast<KivMessage>(model);
            return (*page)[index] ? Either<>::Right() : Either<>::Left();
        };
        built = built.join(ModelDatabaseService::modelFromSqlResponse(rows[index]).refine(unowned, place));
    }
    return built.map(unowned, [page] { return *page; });
}

bool isComplete(const Messages& page, size_t pageSize) {
    if (page.empty()) return false;
    // A short page will do only if it ends at the chat's first message. With a page size of 40, 25
    // messages whose oldest is not marked PREV_STATE_NULL are incomplete.
    if (page.size() < pageSize && page.back()->prevMsgState != KivMessage::PREV_STATE_NULL) return false;
    // The oldest message is not tested, since a gap before it lies outside the page. The check for
    // an empty page above keeps end() - 1 valid.
    return std::ranges::none_of(page.begin(), page.end() - 1, &KivMessage::mayFollowGap);
}

// Newest first, each marked with where its predecessor is. The oldest keeps its marker unless it is the chat's first.
std::vector<Json> markedRecords(const Json& answer) {
    std::vector<Json> page;
    for (const Json& record : asArray(member(answer, "messages"))) {
        // A time that is not finite would break the ordering that the sort relies on.
        if (std::isfinite(toNumber(member(record, "sentAt")))) page.push_back(record);
    }
    std::ranges::stable_sort(page, std::greater(), [](const Json& record) { return toNumber(record["sentAt"]); });
    // Within one answer each record's predecessor is the next one in the list. Of three records, 0
    // and 1 are marked. Writing index + 1 keeps an empty page from wrapping the unsigned size.
    for (size_t index = 0; index + 1 < page.size(); ++index) page[index]["prevMsgState"] = KivMessage::PREV_STATE_IN_DB;
    if (!page.empty() && member(answer, "hasMore") == false) page.back()["prevMsgState"] = KivMessage::PREV_STATE_NULL;
    return page;
}

Messages processAnswer(const Ptr<KivChat>& chat, Json answer) {
    Messages page;
    // Without messages, or for a chat that is not stored, the whole answer is dropped, chat data
    // included.
    if (asArray(member(answer, "messages")).empty() || !records::isStored(*chat)) return page;
    for (const Json& record : markedRecords(answer)) {
        if (auto message = Kiv::chatService().processMessageData(record, chat)) page.push_back(std::move(message));
    }
    // The messages have been handled by now, so only the chat's own data goes on.
    answer.erase("messages");
    Kiv::chatService().processChatData(answer, chat->connection());
    return page;
}

}  // namespace

Future<StoredPage> fromDatabase(const Ptr<KivChat>& chat, const Ptr<KivMessage>& anchor) {
    if (!Kiv::chatSync() || !anchor) return Future<StoredPage>::completed();

    const size_t pageSize = anchor == chat->latestMessage() ? NEWEST_PAGE_SIZE : OLDER_PAGE_SIZE;
    const std::string sql = fmt::format(
        "SELECT * FROM main.{} WHERE _chat = :chat AND _sentAt <= :sentAt ORDER BY _sentAt DESC LIMIT :limit",
        KivMessage::TABLE);
    // The anchor itself matches the query and counts towards the limit, so an older page brings at
    // most 39 further messages.
    const Json parameters = {{":chat", chat->rowReference()}, {":sentAt", anchor->sentAt()}, {":limit", pageSize}};
    return LocalDatabase::executeStatement(sql, parameters)
        .chain(messagesOfRows)
        .mapResult(unowned, [pageSize](const Either<Messages>& page) {
            return Either<StoredPage>::Right({page.getRight(), isComplete(page.getRight(), pageSize)});
        });
}

Future<Messages> fromServer(const Ptr<KivChat>& chat, const Json& query) {
    return KivSDKRequest::call(chat->pathOf("message/get"), query).map(unowned, [chat](const Json& answer) {
        return processAnswer(chat, answer);
    });
}

}  // namespace messagePages

}  // namespace kivsdk
