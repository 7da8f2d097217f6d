/*
 * Sends, loads and stores chat messages. Outgoing messages meet in `sendInTurn`, which starts a
 * delivery only after the one before it has ended and hands the answer to `finishSend`. Loading
 * asks the local database first and the backend when the stored page is not enough; `finishPage`
 * then merges the page into the chat. Records from the backend become models in `processChatData`
 * and `processMessageData`, where a message's id is made of its time and sender, so that one
 * arriving twice stays one model. `_currPendingMessage`, the end of the sending queue, is shared
 * by all sends.
 */
#include "kivsdk/services/ChatService.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/anes/interfaces/IStorageManager.h"
#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/server/KivSDKRequest.h"
#include "kivsdk/services/AppService.h"
#include "kivsdk/services/Records.h"
#include "kivsdk/services/UserService.h"
#include "kivsdk/services/messages/MessageKinds.h"
#include "kivsdk/services/messages/MessagePages.h"
#include "kivsdk/services/messages/MessageUpload.h"
#include "kivsdk/services/models/KivGroup.h"
#include "kivsdk/services/models/KivMe.h"
#include "kivsdk/utils/KivLogger.h"
#include "kivsdk/utils/signals/KivSignalQueue.h"

namespace kivsdk {

namespace {

using Messages = KivChat::Messages;
using messagePages::StoredPage;

// Applies to messages sent as a form; a file goes through `uploadMessage`, which is not given this
// limit.
constexpr Millis SEND_TIMEOUT = 30s;

// A group is shown as long as the player belongs to it, even without messages. Any other
// connection is hidden when its chat exists but has no latest message yet.
bool isDisplayed(const KivConnection& connection) {
    if (connection.isArchived()) return false;
    if (const auto group = dynamic_cast<const KivGroup*>(&connection)) {
        return records::contains(group->users(), Kiv::me());
    }
    return !connection.chat() || connection.chat()->latestMessage();
}

// A complete stored page is enough unless a refresh is forced. Otherwise the backend is asked,
// with the stored messages as a fallback.
Future<Messages> newestPage(const Ptr<KivChat>& chat, const StoredPage& stored, bool markAsRead, bool forceRefresh) {
    if (stored.complete && !forceRefresh) return Future<Messages>::completed(stored.messages);
    return messagePages::fromServer(chat, {{"markAsRead", markAsRead}})
        .mapResult(unowned, [stored](const Either<Messages>& fetched) {
            // A purged request stays a failure, because falling back would continue work that was
            // called off. Any other failure becomes a success with the stored messages: if the
            // fetch fails and 7 are stored, the caller gets those 7.
            const bool stands = fetched.isRight() || fetched.getLeft() == KivSdkErrors::REQUEST_PURGED;
            return stands ? fetched : Either<Messages>::Right(stored.messages);
        });
}

// Joins a page to the chat and, for the newest page, drops what lies before a gap, so that the
// list has no hole in it. The chat may have left the store while the page was loading, hence
// `updateIfStored`.
Ptr<KivChat> finishPage(const Ptr<KivChat>& chat, const Messages& page, bool gapProtection) {
    chat->addPage(page);
    if (gapProtection) chat->dropMessagesBeforeGap();
    records::updateIfStored(chat);
    return chat;
}

// Plain text is taken as it is, while other kinds must hold valid JSON. If parsing fails, the
// error is logged and the message keeps its former content.
void changeContent(KivMessage& message, const Json& data) {
    const std::string text = toText(data);
    if (message.dataIsPlainText()) {
        message.changeProperty(&KivModel::_data, text);
    } else if (const auto content = parseJson(text); !content) {
        KivLogger::error("ChatService couldn't parse JSON message data", whyNotJson(text));
    } else if (message._data.is_string()) {
        // An event that was sent as its bare type.
        message.changeProperty(&KivModel::_data, *content);
    } else {
        message.changeDynamicProperty("_data", *content);
    }
}

// Needs a record that passed `isCompleteMessageRecord`, since the keys are read without a check.
// The id joins time and sender: sentAt "1700.5" from user "42" gives "1700.5:42". A stored message
// with that id wins, even over `existing`.
Ptr<KivMessage> findOrAddMessage(const ModelType& kind, const Json& record, const Ptr<KivMessage>& existing) {
    const std::string senderId = toText(record["fromUserId"]);
    const std::string sentAt = toText(record["sentAt"]);
    const std::string id = sentAt + ":" + senderId;
    const auto sender = Kiv::userService().processProfileData({{"userId", senderId}});
    if (const auto stored = Kiv::store().getModel(kind, id)) return std::static_pointer_cast<KivMessage>(stored);

    // A message that was just sent is reused and gets its final id before it enters the store,
    // which looks messages up by that id.
    if (existing) existing->changeProperty("_id", id);
    const auto message = existing ? existing : std::static_pointer_cast<KivMessage>(kind.create(id));
    Kiv::store().updateModel(message, false, Kiv::chatSync());
    message->changeProperty(&KivMessage::_sender, sender);
    message->setSentAtString(sentAt);
    return message;
}

// A message that cannot be placed in time, or that nobody sent, is of no use.
bool isCompleteMessageRecord(const Json& record) {
    const Json& sentAt = member(record, "sentAt");
    return !sentAt.is_null() && std::isfinite(toNumber(sentAt)) && !toText(member(record, "fromUserId")).empty() &&
           hasMember(record, "type");
}

void removeLocalFiles(const KivDataMessage& message) {
    for (const auto& path : {message._previewLocalURL, message._localURL}) {
        if (!path.empty()) Kiv::storage().removeFile(path);
    }
}

}  // namespace

// Builds a text message that looks delivered although it was never sent. Its status also makes
// `sendInTurn` refuse it.
Ptr<KivMessage> ChatService::typicalMessage() const {
    const auto message = make<KivTextMessage>("typicalMessage");
    message->prepareForSending(sampleChat, "bli");
    message->changeProperty(&KivMessage::_status, KivMessage::MESSAGE_STATUS_SUCCESS);
    return message;
}

std::vector<Ptr<KivChat>> ChatService::getCachedChats() const {
    return Kiv::store().getModelsOfType<KivChat>();
}

ChatService::Connections ChatService::getCachedChatConnections() const {
    Connections connections;
    for (const auto& chat : getCachedChats()) {
        if (auto connection = chat->connection()) {
            connections.push_back(std::move(connection));
        } else {
            // A chat without connection is logged and left out, so the result can be shorter than
            // the list of chats.
            KivLogger::error("KivChat(" + chat->id() + ").connection is null!");
        }
    }
    return connections;
}

ChatService::Connections ChatService::getCachedDisplayedChatConnections() const {
    return records::where(getCachedChatConnections(), isDisplayed);
}

// Counts chats, not messages: two chats with 5 and 0 unread messages give 1.
int ChatService::unreadChatCount() const {
    const auto isUnread = [](const Ptr<KivChat>& chat) { return chat->nbUnread() > 0; };
    return static_cast<int>(std::ranges::count_if(getCachedChats(), isUnread));
}

// Works in steps: the database page up to the latest message, then the backend if needed, then the
// merge into the chat. `completeLoading` runs only when all of them succeeded.
ChatService::Chat ChatService::getMessages(const Ptr<KivChat>& chat, bool markAsRead, bool forceRefresh) {
    if (!chat) return Chat::failed();
    return messagePages::fromDatabase(chat, chat->latestMessage())
        .chain(this, [=](const StoredPage& stored) { return newestPage(chat, stored, markAsRead, forceRefresh); })
        .map(this, [chat](const Messages& page) { return finishPage(chat, page, true); })
        .onSuccess(chat, &KivChat::completeLoading);
}

// Unlike in `getMessages`, a failed fetch is passed on as a failure. Gap protection is off,
// because dropping the messages before a gap could drop the older page just loaded.
ChatService::Chat ChatService::getMessagesOlderThan(const Ptr<KivMessage>& message) {
    const auto chat = message ? message->chat() : nullptr;
    if (!chat) return Chat::failed();
    // A millisecond later, so that the anchor is on the page and gets the marker that joins it to the older ones.
    const Json query = {{"olderThan", message->sentAt() + 0.001}};
    const auto storedOrFetched = [chat, query](const StoredPage& stored) {
        return stored.complete ? Future<Messages>::completed(stored.messages) : messagePages::fromServer(chat, query);
    };
    return messagePages::fromDatabase(chat, message)
        .chain(this, storedOrFetched)
        .map(this, [chat](const Messages& page) { return finishPage(chat, page, false); });
}

ChatService::Chat ChatService::markAsRead(const Ptr<KivChat>& chat) {
    // Tested before the check for a latest message, so that a chat with nothing unread succeeds
    // even when it is empty. No request is made, and the future carries no chat.
    if (chat && chat->nbUnread() == 0) return Chat::completed();
    if (!chat || !chat->latestMessage()) return Chat::failed();
    return KivSDKRequest::call(chat->pathOf("message/read"), {{"messageSentAt", chat->latestMessage()->sentAtString()}})
        .map(this, [chat] {
            chat->markReadUpToLatest();
            chat->changeUnreadCount(0);
            records::updateIfStored(chat);
            return chat;
        });
}

Future<Json> ChatService::updateChatNotificationSettings(const Ptr<KivChat>& chat, bool enabled) {
    if (!chat) return Future<Json>::failed();
    return KivSDKRequest::call(chat->pathOf("update"), {{"newMessageNotif", enabled}}).onSuccess(this, [chat, enabled] {
        // The flag changes only after the backend accepted it, so a failed call leaves the old
        // setting in place.
        chat->changeProperty(&KivChat::_chatNotifications, enabled);
        records::updateIfStored(chat);
    });
}

ChatService::Chat ChatService::sendMessage(const Ptr<KivMessage>& message, const Json& appData, bool canNotify) {
    const auto file = std::dynamic_pointer_cast<KivDataMessage>(message);
    // A forwarded file is not uploaded again: its copy already carries the content in `_data` and
    // is sent as a form like a text.
    if (file && !file->_forwarding) return sendDataMessage(file);
    if (!truthy(message->_data)) return Chat::failed(KivSdkErrors::MESSAGE_NOT_PREPARED_FOR_SENDING);

    // Built now and captured by value, so a message that has to wait its turn is sent with the
    // content it had at the time of the call.
    const Json form = {{"type", message->type()},
                       {"data", message->_data},
                       {"appData", appData},
                       {"canNotify", canNotify},
                       {"sentStamp", message->sentAtString()}};
    return sendInTurn(message, [form](const KivChat& chat) -> Future<Json> {
        return KivSDKRequest::call(chat.pathOf("message/send"), form, "POST", SEND_TIMEOUT);
    });
}

ChatService::Chat ChatService::sendDataMessage(const Ptr<KivDataMessage>& message, Callback<double> progressDelegate) {
    if (message->sendData().is_null()) return Chat::failed(KivSdkErrors::MESSAGE_NOT_PREPARED_FOR_SENDING);
    // The local files go only after a successful delivery. A failed message may be sent again, and
    // so keeps them.
    return sendInTurn(message, [=](const KivChat& chat) { return uploadMessage(chat, message, progressDelegate); })
        .onSuccess(this, [message] { removeLocalFiles(*message); });
}

// Sends a copy, so the original keeps its chat, id and status. A pending message is refused, but
// one that was delivered can be forwarded, as the copy gets a status of its own.
ChatService::Chat ChatService::forwardMessage(const Ptr<KivMessage>& message, const Ptr<KivChat>& chat) {
    if (message->status() == KivMessage::MESSAGE_STATUS_PENDING)
        return Chat::failed(KivSdkErrors::MESSAGE_ALREADY_SENT);
    if (!Kiv::me()) return Chat::failed();

    const auto copy = std::static_pointer_cast<KivMessage>(message->modelType().create({}));
    copy->prepareForSending(chat, message->_data);
    copy->_appData = message->appData();
    // Must be set before `sendMessage`, which would otherwise treat a copied file message as a new
    // upload.
    copy->_forwarding = true;
    return sendMessage(copy, copy->appData());
}

// Queues a delivery behind the one before it. Pending and delivered messages are refused, which
// prevents sending one twice; a failed one may try again.
ChatService::Chat ChatService::sendInTurn(const Ptr<KivMessage>& message, Delivery deliver) {
    const std::string& status = message->status();
    if (status == KivMessage::MESSAGE_STATUS_PENDING || status == KivMessage::MESSAGE_STATUS_SUCCESS) {
        return Chat::failed(KivSdkErrors::MESSAGE_ALREADY_SENT);
    }
    const auto chat = message->chat();
    if (!chat) return Chat::failed(KivSdkErrors::MESSAGE_NOT_PREPARED_FOR_SENDING);

    // Takes its turn first, since the listeners of the pending list may send too.
    const TriggerFuture<Ptr<KivChat>> sent;
    const Future<> previous = std::exchange(_currPendingMessage, sent);
    chat->pushPending(message);
    // The sender is noted when the message is queued and compared when its turn comes, since the
    // player may have changed while it waited.
    const auto start = [chat, deliver, sender = Kiv::me()] {
        // After a logout the request would carry the next player's token.
        return sender && Kiv::me() == sender ? deliver(*chat) : Future<Json>::failed(KivSdkErrors::REQUEST_PURGED);
    };
    const auto finish = [=, this](const Either<Json>& delivery) { return finishSend(chat, message, delivery); };
    // `chainResult` goes on after a failure too, so one failed message does not block those behind
    // it. With A, B and C queued, B starts when A's `sent` is settled, and C when B's is. That
    // happens only after `finishSend` is through.
    return sent.bind(previous.chainResult(this, start).chainResult(this, finish));
}

ChatService::Chat ChatService::finishSend(const Ptr<KivChat>& chat, const Ptr<KivMessage>& message,
                                          const Either<Json>& delivery) {
    // An answer counts as a delivery only if it holds a complete message record. A failed call
    // keeps its own error, while an answered one without such a record becomes `SERVER_ERROR`.
    const Json& record = member(delivery.getRight(), "message");
    if (!isCompleteMessageRecord(record)) {
        message->changeProperty(&KivMessage::_status, KivMessage::MESSAGE_STATUS_FAILED);
        message->dispatchUpdated();
        return Chat::failed(delivery.isLeft() ? delivery.getLeft() : KivSdkErrors::SERVER_ERROR);
    }
    // The backend's time replaces the local one before the message joins the chat's list, and the
    // id is made from the same time.
    message->setSentAtString(toText(record["sentAt"]));
    message->changeProperty(&KivMessage::_status, KivMessage::MESSAGE_STATUS_SUCCESS);
    // A logout or a deletion may have overtaken an upload.
    if (!records::isStored(*chat)) return Chat::completed(chat);

    chat->addMessage(message, true);
    // Passing `message` along lets `findOrAddMessage` give this very object its final id instead
    // of creating a second one.
    processMessageData(record, chat, message);
    // With no more than this one message in the list, earlier ones may not have been loaded yet,
    // so the newest page is fetched.
    if (chat->messages().size() <= 1) return getMessages(chat);
    return Chat::completed(Kiv::store().updateModel(chat, true));
}

bool ChatService::deletePendingMessage(const Ptr<KivMessage>& message) {
    const auto chat = message->chat();
    if (!chat || !chat->dropPending(message)) return false;
    // The message is taken from the chat's pending list and not removed through the store, so the
    // signal is dispatched by hand. A message that was not pending gives false and no signal.
    removedMessage().dispatch(message);
    return true;
}

Ptr<KivChat> ChatService::processChatData(const Json& record, const Ptr<KivConnection>& connection, bool dispatchNow) {
    if (!connection) return nullptr;
    // A chat that its connection still holds but the store does not is returned unchanged: the
    // record is not applied, and the chat is not stored again.
    if (connection->chat() && !Kiv::store().getModel<KivChat>(connection->id())) return connection->chat();

    const auto chat = Kiv::store().getOrAddModel<KivChat>(connection->id());
    chat->changeProperty(&KivChat::_connection, connection);
    for (const Json& entry : asArray(member(record, "messages"))) {
        if (auto message = processMessageData(entry, chat)) chat->addMessage(std::move(message));
    }
    if (hasMember(record, "latestMessage")) {
        // Comes after the messages and before the unread count, because `markReadUpToLatest` below
        // relies on the latest message.
        chat->changeProperty(&KivChat::_latest, processMessageData(record["latestMessage"], chat));
    }
    if (hasMember(record, "nbUnread")) {
        chat->changeUnreadCount(toInt(record["nbUnread"]));
        if (chat->nbUnread() == 0) chat->markReadUpToLatest();
    }
    records::copyKeys(*chat, record, {{"newMessageNotif", "_chatNotifications"}});
    // The signal is queued only when the read times really changed, so repeating the same record
    // stays silent.
    if (hasMember(record, "readTimes") && chat->changeDynamicProperty("_readTimes", record["readTimes"])) {
        Kiv::signalQueue().queueSignalWithValue(chat->updatedReadTimes, chat);
    }
    return Kiv::store().updateModel(chat, dispatchNow);
}

Ptr<KivMessage> ChatService::processMessageData(const Json& record, const Ptr<KivChat>& chat,
                                                const Ptr<KivMessage>& existing, bool dispatchNow) {
    // An incomplete record or an unknown kind gives null, and nothing is stored. Callers that
    // collect messages have to skip it.
    const ModelType* kind = isCompleteMessageRecord(record) ? messageKindOf(record) : nullptr;
    if (!kind) return nullptr;

    const auto message = findOrAddMessage(*kind, record, existing);
    if (chat) message->changeProperty(&KivMessage::_chat, chat);
    records::copyKeys(*message, record, {{"prevMsgState", "prevMsgState"}});
    // The value of "status" is not read: its presence alone marks the message as delivered.
    if (hasMember(record, "status")) message->changeProperty(&KivMessage::_status, KivMessage::MESSAGE_STATUS_SUCCESS);
    if (hasMember(record, "data")) changeContent(*message, record["data"]);
    if (hasMember(record, "fromApp")) {
        // An app that is not known yet is added to the store with just its id, so the message can
        // point to it at once.
        message->changeProperty(&KivMessage::_app, Kiv::appService().processAppId(record["fromApp"]));
    }
    if (hasMember(record, "appData")) message->changeDynamicProperty("_appData", record["appData"]);
    return Kiv::store().updateModel(message, dispatchNow, Kiv::chatSync());
}

Signal<Ptr<KivChat>>& ChatService::addedChat() const {
    return Kiv::store().added<KivChat>();
}

Signal<Ptr<KivChat>>& ChatService::updatedChat() const {
    return Kiv::store().updated<KivChat>();
}

Signal<Ptr<KivChat>>& ChatService::removedChat() const {
    return Kiv::store().removed<KivChat>();
}

Signal<Ptr<KivChat>>& ChatService::changedChat() const {
    return Kiv::store().changed<KivChat>();
}

Signal<Ptr<KivMessage>>& ChatService::addedMessage() const {
    return Kiv::store().added<KivMessage>();
}

Signal<Ptr<KivMessage>>& ChatService::updatedMessage() const {
    return Kiv::store().updated<KivMessage>();
}

Signal<Ptr<KivMessage>>& ChatService::removedMessage() const {
    return Kiv::store().removed<KivMessage>();
}

Signal<Ptr<KivMessage>>& ChatService::changedMessage() const {
    return Kiv::store().changed<KivMessage>();
}

}  // namespace kivsdk
