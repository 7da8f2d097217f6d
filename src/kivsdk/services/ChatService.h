#pragma once

#include "kivsdk/services/SingleService.h"
#include "kivsdk/services/messages/KivDataMessage.h"
#include "kivsdk/services/models/KivChat.h"

namespace kivsdk {

// The chats of the player's contacts and groups: loads their history, sends to them and marks them read.
class ChatService : public SingleService<ChatService> {
public:
    using Chat = Future<Ptr<KivChat>>;
    using Connections = std::vector<Ptr<KivConnection>>;

    ChatService() : SingleService("ChatService should only be accessed via Kiv.chatService") {}

    // Unstored samples, for measuring list rows.
    Ptr<KivMessage> typicalMessage() const;
    Ptr<KivChat> typicalChat() const { return sampleChat; }

    std::vector<Ptr<KivChat>> getCachedChats() const;
    Connections getCachedChatConnections() const;
    // Without the archived ones, the contacts that have no message and the groups that the player is not in.
    Connections getCachedDisplayedChatConnections() const;
    int unreadChatCount() const;

    // Loads the newest page. When the server cannot be reached, the database's messages serve.
    Chat getMessages(const Ptr<KivChat>& chat, bool markAsRead = true, bool forceRefresh = true);
    Chat getMessagesOlderThan(const Ptr<KivMessage>& message);
    // Succeeds with null, and without a request, when nothing is unread.
    Chat markAsRead(const Ptr<KivChat>& chat);
    Future<Json> updateChatNotificationSettings(const Ptr<KivChat>& chat, bool enabled);

    // Sends leave one at a time, in call order. A message that fails stays pending and can be sent again.
    Chat sendMessage(const Ptr<KivMessage>& message, const Json& appData = {}, bool canNotify = true);
    // Uploads the file; `progressDelegate` gets each uploaded fraction.
    Chat sendDataMessage(const Ptr<KivDataMessage>& message, Callback<double> progressDelegate = {});
    Chat forwardMessage(const Ptr<KivMessage>& message, const Ptr<KivChat>& chat);
    // False when it was not pending. A send that is already queued still goes out.
    bool deletePendingMessage(const Ptr<KivMessage>& message);

    Ptr<KivChat> processChatData(const Json& record, const Ptr<KivConnection>& connection, bool dispatchNow = false);
    // `existing` is the message that was just sent, which takes the record's id. Null for a record that is
    // incomplete or of an unknown type.
    Ptr<KivMessage> processMessageData(const Json& record, const Ptr<KivChat>& chat,
                                       const Ptr<KivMessage>& existing = nullptr, bool dispatchNow = false);

    Signal<Ptr<KivChat>>& addedChat() const;
    Signal<Ptr<KivChat>>& updatedChat() const;
    Signal<Ptr<KivChat>>& removedChat() const;
    Signal<Ptr<KivChat>>& changedChat() const;
    // Stored messages are announced on the store's signals of their kind. Of these, only `removedMessage` is
    // dispatched, for a deleted pending message.
    Signal<Ptr<KivMessage>>& addedMessage() const;
    Signal<Ptr<KivMessage>>& updatedMessage() const;
    Signal<Ptr<KivMessage>>& removedMessage() const;
    Signal<Ptr<KivMessage>>& changedMessage() const;

    Signal<> updatedUnreadChats;

private:
    // Carries a message to the backend, and succeeds with an object that holds the stored "message" record.
    using Delivery = std::function<Future<Json>(const KivChat&)>;

    // The delivery starts when the previous send has ended.
    Chat sendInTurn(const Ptr<KivMessage>& message, Delivery deliver);
    Chat finishSend(const Ptr<KivChat>& chat, const Ptr<KivMessage>& message, const Either<Json>& delivery);

    const Ptr<KivChat> sampleChat = make<KivChat>("typicalChat");
    Future<> _currPendingMessage = Future<>::completed();
};

}  // namespace kivsdk
