#pragma once

#include "kivsdk/core/KivModel.h"
#include "kivsdk/server/RequestPath.h"
#include "kivsdk/utils/func/Future.h"

namespace kivsdk {

class KivConnection;
class KivMessage;

// The chat of one contact or group, whose id it shares.
class KivChat : public KivModel {
public:
    using Messages = std::vector<Ptr<KivMessage>>;

    using KivModel::KivModel;
    static const ModelType MODEL_TYPE;

    int nbUnread() const { return _nbUnread; }
    // Whether there may be messages before the oldest that is listed.
    bool hasMore() const;
    Ptr<KivMessage> latestMessage() const { return _latest; }
    Ptr<KivMessage> oldestMessage() const;
    // Oldest first, and no two with the same sent time.
    Messages messages() const { return _messages; }
    // Those being sent, and those whose send failed.
    Messages pending() const { return _pending; }
    // Pending while the list does not reach the latest message without a gap, until `ChatService::getMessages` ends.
    Future<Ptr<KivChat>> messagesInitialized();
    bool hasLoadedMessages() { return messagesInitialized().isComplete(); }
    const Json& readTimes() const { return _readTimes; }
    Ptr<KivConnection> connection() const { return _connection.lock(); }
    bool chatNotifications() const { return _chatNotifications; }

    // The backend's path for an operation on this chat, such as "message/get".
    RequestPath pathOf(const std::string& operation) const;
    // What the rows of this chat's messages hold in their "_chat" column.
    std::string rowReference() const;

    void changeUnreadCount(int count);
    void markReadUpToLatest();
    void pushPending(const Ptr<KivMessage>& message);
    // False when the message was not pending.
    bool dropPending(const Ptr<KivMessage>& message);
    // `isSent` marks the answer to a send. The caller follows this with `Store::updateModel`.
    bool addMessage(Ptr<KivMessage> message, bool isSent = false);
    // Adds messages that are given newest first. A page that does not join the list replaces it.
    void addPage(const Messages& page);
    // Drops whatever lies before the newest gap.
    void dropMessagesBeforeGap();
    void completeLoading() const { _messagesInitialized.complete(); }

    std::set<std::string> doNotParse() const override;
    // Removes the messages first.
    Ptr<KivModel> remove() override;

    Signal<Ptr<KivChat>> newMessage;  // A message became the latest.
    Signal<Ptr<KivChat>> newPendingMessage;
    Signal<Ptr<KivChat>> updatedLatest;
    Signal<Ptr<KivChat>> updatedMessages;
    Signal<Ptr<KivChat>> updatedPending;
    Signal<Ptr<KivChat>> updatedReadTimes;

    double _lastNbUnreadTime = -1;  // The sent time up to which messages count as read.
    int _nbUnread = 0;
    Weak<KivConnection> _connection;
    bool _chatNotifications = true;
    Json _readTimes;
    Ptr<KivMessage> _latest;

private:
    void queue(const Signal<Ptr<KivChat>>& signal);
    Ptr<KivMessage> standInForEcho(const Ptr<KivMessage>& echo);
    void takeAsLatest(const Ptr<KivMessage>& message, bool mine);

    TriggerFuture<> _messagesInitialized = TriggerFuture<>::completed();
    Messages _messages;
    Messages _pending;
};

}  // namespace kivsdk
