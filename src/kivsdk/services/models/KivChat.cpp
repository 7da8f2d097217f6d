/*
 * Keeps a chat's message list, latest message, pending sends and unread count in step with each
 * other. New messages and loaded pages both go through addMessage, which settles the pending copy,
 * moves the latest message and inserts by time. The list runs from oldest to newest, while pages
 * come newest first. Most changes are announced through the signal queue, but pushPending
 * dispatches its signals at once.
 */
#include "kivsdk/services/models/KivChat.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/datastore/LocalDatabase.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/services/ChatService.h"
#include "kivsdk/services/Records.h"
#include "kivsdk/services/models/KivGroup.h"
#include "kivsdk/services/models/KivMe.h"
#include "kivsdk/utils/ReflectionUtils.h"
#include "kivsdk/utils/signals/KivSignalQueue.h"

namespace kivsdk {

// The message list and the pending list are not among the stored fields; of the messages, only the
// latest is kept with the chat.
const ModelType KivChat::MODEL_TYPE =
    ModelType::of<KivChat>("KivChat", {
                                          {"_lastNbUnreadTime", &KivChat::_lastNbUnreadTime},
                                          {"_nbUnread", &KivChat::_nbUnread},
                                          {"_connection", &KivChat::_connection},
                                          {"_chatNotifications", &KivChat::_chatNotifications},
                                          {"_readTimes", &KivChat::_readTimes},
                                          {"_latest", &KivChat::_latest},
                                      });

bool KivChat::hasMore() const {
    // The front is the oldest loaded message, so its marker tells whether history goes on. An
    // empty list gives false, which does not mean that the chat has no messages.
    return !_messages.empty() && _messages.front()->prevMsgState != KivMessage::PREV_STATE_NULL;
}

Ptr<KivMessage> KivChat::oldestMessage() const {
    return records::firstOf(_messages);
}

Future<Ptr<KivChat>> KivChat::messagesInitialized() {
    // If messages may be missing before the latest one, a finished initialization no longer counts
    // and callers wait on a new one. One still under way is kept, so that those waiting on it are
    // not cut off.
    if (_latest && _latest->mayFollowGap() && _messagesInitialized.isComplete()) _messagesInitialized = {};
    return _messagesInitialized.map(this, [this] { return shared(this); });
}

RequestPath KivChat::pathOf(const std::string& operation) const {
    const bool ofGroup = std::dynamic_pointer_cast<KivGroup>(connection()) != nullptr;
    // The id is passed apart from the pattern: "message/get" in a group gives
    // "/group/{}/message/get" plus the id.
    return {(ofGroup ? "/group/{}/" : "/contact/id/{}/") + operation, {id()}};
}

// History queries and remove() match the _chat column of message rows against this text, so its
// form must stay the same as in the stored rows.
std::string KivChat::rowReference() const {
    return MODEL_TYPE.tableName() + "|" + id();
}

void KivChat::changeUnreadCount(int count) {
    if (changeProperty(&KivChat::_nbUnread, count)) {
        Kiv::signalQueue().queueSignalWithValue(Kiv::chatService().updatedUnreadChats);
    }
}

void KivChat::markReadUpToLatest() {
    if (_latest) changeProperty(&KivChat::_lastNbUnreadTime, _latest->sentAt());
}

void KivChat::pushPending(const Ptr<KivMessage>& message) {
    // The status is set before the check for duplicates, so a message already listed also shows as
    // pending again when it is resent.
    if (message->changeProperty(&KivMessage::_status, KivMessage::MESSAGE_STATUS_PENDING)) message->dispatchUpdated();
    if (records::contains(_pending, message) || records::contains(_messages, message)) return;
    _pending.push_back(message);
    newPendingMessage.dispatch(shared(this));
    updatedPending.dispatch(shared(this));
}

bool KivChat::dropPending(const Ptr<KivMessage>& message) {
    if (std::erase(_pending, message) == 0) return false;
    queue(updatedPending);
    return true;
}

bool KivChat::addMessage(Ptr<KivMessage> message, bool isSent) {
    const auto me = Kiv::me();
    // Without a logged-in player, own messages cannot be told from others, so nothing is added.
    if (!me || records::contains(_messages, message)) return false;

    const bool mine = message->sender() == me->profile();
    const bool wasPending = dropPending(message);
    if (mine && !wasPending && !isSent) message = standInForEcho(message);
    // Only a strictly later message becomes the latest, so at equal times the earlier arrival
    // stays.
    if (!_latest || message->sentAt() > _latest->sentAt()) takeAsLatest(message, mine);

    ReflectionUtils::binaryInsert(message, _messages, &KivMessage::sentAt);
    markChanged();
    queue(updatedMessages);
    return true;
}

// The server may echo an own message before it answers its send. The pending copy then takes the echo's place.
Ptr<KivMessage> KivChat::standInForEcho(const Ptr<KivMessage>& echo) {
    for (const auto& copy : pending()) {
        // The id cannot serve for the match, as the copy only receives the server's id below.
        // Content decides, so of two pending messages with equal content the first is taken.
        if (!ReflectionUtils::valueCompare(copy->_data, echo->_data)) continue;
        copy->changeProperty("_id", echo->id());
        copy->setSentAtString(echo->sentAtString());
        copy->changeProperty(&KivMessage::_status, echo->status());
        Kiv::store().updateModel(copy, false, Kiv::chatSync());
        dropPending(copy);
        return copy;
    }
    return echo;
}

void KivChat::takeAsLatest(const Ptr<KivMessage>& message, bool mine) {
    queue(newMessage);
    // Set before the read time is moved, because markReadUpToLatest reads _latest.
    changeProperty(&KivChat::_latest, message);
    if (mine) {
        markReadUpToLatest();
    } else if (message->sentAt() > _lastNbUnreadTime && _nbUnread < std::numeric_limits<int>::max()) {
        changeUnreadCount(_nbUnread + 1);
    }
    queue(updatedLatest);
}

void KivChat::addPage(const Messages& page) {
    if (page.empty()) return;
    // A page wholly newer than the latest known message may leave a gap, so the old list is
    // dropped. With the latest at 100, a page from 180 down to 120 clears it, and one from 140
    // down to 90 does not. This is tested before the loop, which moves _latest.
    if (page.back()->sentAt() > (_latest ? _latest->sentAt() : 0)) _messages.clear();
    // As the newest comes first, only that one can become the latest, so a page raises the unread
    // count by at most one.
    for (const auto& message : page) addMessage(message);
}

void KivChat::dropMessagesBeforeGap() {
    // The search runs from the newest message down and stops at the first possible gap. If index 3
    // of five messages may follow one, 0 to 2 go and 3 and 4 stay. The signed index lets an empty
    // list skip the loop.
    for (auto index = std::ssize(_messages) - 1; index > 0; --index) {
        if (!_messages[index]->mayFollowGap()) continue;
        _messages.erase(_messages.begin(), _messages.begin() + index);
        markChanged();
        return;
    }
}

std::set<std::string> KivChat::doNotParse() const {
    if (Kiv::chatSync()) return {};
    // Without chat sync the message table is not read, so the stored latest message is left
    // unparsed.
    return {"_latest"};
}

Ptr<KivModel> KivChat::remove() {
    // Holds the chat until the end, in case the removals below release the last other reference to
    // it.
    const auto alive = shared(this);
    for (const auto& message : messages()) message->remove();
    if (_latest) _latest->remove();
    // Clears the rows of messages that were never loaded into the list, which the loop above
    // cannot reach.
    if (Kiv::chatSync()) LocalDatabase::removeEntriesOfTableWithValue(KivMessage::TABLE, "_chat", rowReference());
    return KivModel::remove();
}

void KivChat::queue(const Signal<Ptr<KivChat>>& signal) {
    Kiv::signalQueue().queueSignalWithValue(signal, shared(this));
}

}  // namespace kivsdk
