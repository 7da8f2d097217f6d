// Chats, their messages and the sending of them, against scripted answers.
#include <gmock/gmock.h>

#include "kivsdk/services/ChatService.h"
#include "kivsdk/services/DuoService.h"
#include "kivsdk/services/GroupService.h"
#include "kivsdk/services/LoginService.h"
#include "kivsdk/services/UserService.h"
#include "kivsdk/services/messages/MessageKinds.h"
#include "platform/core/Text.h"
#include "support/kivsdk/TestSdk.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Uploader = IGoogleCloudStorageUpload;

// The "c" in both paths is the contact id that `receive()` gives its duo. Changing one without the
// other leaves the scripts unmatched.
constexpr auto GET = "/contact/id/c/message/get";
constexpr auto SEND = "/contact/id/c/message/send";

// A sent time and a sender together identify a message, as in the id "103:me". Records that repeat
// a pair therefore stand for the same message.
Json record(int sentAt, const std::string& from, const std::string& data, const std::string& type = "text") {
    return {{"sentAt", sentAt}, {"fromUserId", from}, {"type", type}, {"data", data}, {"status", 1}};
}

// A page of Bob's messages, whose texts are their sent times.
std::string page(const std::vector<int>& times, bool hasMore) {
    Json messages = Json::array();
    for (const int time : times) messages.push_back(record(time, "bob", std::to_string(time)));
    return stringify({{"messages", messages}, {"hasMore", hasMore}});
}

// The raw data is joined in the order of the list, so one comparison covers order, gaps and
// duplicates.
std::string textsOf(const KivChat& chat) {
    std::vector<std::string> texts;
    for (const auto& message : chat.messages()) texts.push_back(toText(message->_data));
    return text::join(texts, " ");
}

// The ids are fixed, so a second call updates the same chat, just as a later push from the server
// would. Bob is processed first so that the duo finds its user.
Ptr<KivChat> receive(const Json& chatRecord) {
    Kiv::userService().processUserData({{"userId", "bob"}, {"username", "bob"}});
    return Kiv::duoService().processDuoData({{"id", "c"}, {"userId", "bob"}, {"chat", chatRecord}}, true)->chat();
}

Ptr<KivChat> receiveMessage(const Json& message) {
    return receive({{"messages", Json::array({message})}});
}

struct ChatTest : ScriptedPlayerTest {
    void SetUp() override {
        startAsScriptedPlayer();
        chat = receive(Json::object());
        // The server echoes the data and type of what was sent and stamps it with the next time:
        // 101 for the first message, then 102. Tests that expect a certain id or an echo at 101
        // rely on this count.
        network->script(SEND, [this](const HttpMessage& request) {
            const auto variable = [&](const char* name) { return TestTransport::variable(request, name).value(); };
            return Answer{stringify({{"message", record(++serverTime, "me", variable("data"), variable("type"))}})};
        });
    }
    // The result is null both for a refused record and for a message of another class. Raising the
    // time on every call keeps a message from being taken for an earlier one.
    template <class Kind>
    Ptr<Kind> received(const std::string& type, const std::string& data) {
        return std::dynamic_pointer_cast<Kind>(
            service.processMessageData(record(++serverTime, "bob", data, type), chat));
    }

    ChatService& service = Kiv::chatService();
    Ptr<KivChat> chat;
    int serverTime = 100;
};

TEST_F(ChatTest, EachTypeHasItsKind) {
    // The type decides, not the look of the data: a text that happens to be valid JSON remains a
    // text.
    EXPECT_EQ(received<KivTextMessage>("text", "[1, 2]")->text(), "[1, 2]");
    EXPECT_EQ(received<KivStickerMessage>("sticker", R"({"id": "cat"})")->type(), "json/sticker");
    EXPECT_EQ(received<KivImageMessage>("json/image", R"({"url": "u", "width": 3})")->width(), 3);
    EXPECT_EQ(received<KivAudioMessage>("json/audio", "{}")->lengthMS(), 0);
    // Data that cannot be parsed still gives a message, with its fields at zero, and a log line; a
    // bad record must not cost the place in the chat.
    EXPECT_EQ(received<KivVideoMessage>("json/video", "not JSON")->previewWidth(), 0);
    EXPECT_TRUE(
        device->logged("couldn't parse JSON message data - [json.exception.parse_error.101] parse error at line 1"));
    // The same type as an ordinary video: here the provider inside the data selects the class.
    EXPECT_EQ(received<KivYoutubeMessage>("json/video", R"({"provider": "youtube", "pid": "v"})")->videoId(), "v");
    EXPECT_EQ(received<KivMusicMessage>("json/sharedSong", R"({"song": {"title": "Luck"}})")->songTitle(), "Luck");
    // An unknown type gives no message at all, and neither does a record without sender and data.
    EXPECT_EQ(received<KivMessage>("json/hologram", "{}"), nullptr);
    EXPECT_EQ(service.processMessageData(json(R"({"sentAt": 1, "type": "text"})"), chat), nullptr);
}

TEST_F(ChatTest, AnEventAsksAgainForNamesOnlyWhenAProfileArrived) {
    const auto event = received<KivEventMessage>(
        "json/chatEvent", R"({"userIds": ["bob", "me"], "pendingIdentifiers": ["facebookId_42", "email_a@x.fr"]})");
    int updates = 0;
    event->updated().add(unowned, [&updates] { ++updates; });
    // The player is left out, an email address stands for itself, and the Facebook id is omitted
    // as long as no profile is known for it.
    EXPECT_THAT(event->usersNames(), ElementsAre("bob", "a@x.fr"));
    // Asking for the names looked up Facebook user 42 without success. Signalling an update anyway
    // would make a listener that reads the names again go round in circles.
    EXPECT_EQ(updates, 0);

    facebook->users["42"] = {{"id", "42"}, {"first_name", "Fay"}};
    // This call is made for its effect: it asks again, the profile arrives, and one update tells
    // listeners to read the names anew.
    event->usersNames();
    EXPECT_EQ(updates, 1);
    EXPECT_THAT(event->usersNames(), ElementsAre("bob", "Fay", "a@x.fr"));
}

TEST_F(ChatTest, OthersMessagesCountAsUnreadUntilMarked) {
    EXPECT_THAT(service.getCachedDisplayedChatConnections(), IsEmpty());
    receive({{"nbUnread", 1}});
    // The chat has an unread count but no message whose time could be reported. The call gives no
    // error and sends nothing, which the total of one request below confirms.
    EXPECT_FALSE(Outcome(service.markAsRead(chat)).error().hasValue());
    receive({{"nbUnread", 0}});

    // The messages arrive out of order. Eve's has the time 2 that Bob's "b" already holds, so it
    // is not listed.
    for (const Json& message : {record(2, "bob", "b"), record(1, "bob", "a"), record(2, "eve", "same time"),
                                record(3, "me", "c"), record(4, "bob", "d")}) {
        receiveMessage(message);
    }
    EXPECT_EQ(textsOf(*chat), "a b c d");
    // The list holds three messages of Bob's, yet the count is 2, so it cannot be worked out by
    // counting his messages afterwards.
    EXPECT_EQ(chat->nbUnread(), 2);
    EXPECT_EQ(service.unreadChatCount(), 1);
    EXPECT_EQ(service.getCachedDisplayedChatConnections().size(), 1u);

    await(service.markAsRead(chat));
    // With nothing unread left, the second call must not send another request. The first one named
    // the newest message, the one sent at 4.
    await(service.markAsRead(chat));
    EXPECT_EQ(chat->nbUnread(), 0);
    EXPECT_EQ(countSent("/message/read"), 1u);
    EXPECT_EQ(lastSent("/message/read", "messageSentAt"), "4");
}

TEST_F(ChatTest, PagesJoinWithoutGaps) {
    receiveMessage(record(1, "bob", "1"));
    // Messages 1 and 9 are now known, but not what lies between them. That is why the chat does
    // not count as loaded yet.
    receive({{"latestMessage", record(9, "bob", "9")}});
    const Outcome loaded(chat->messagesInitialized());
    EXPECT_TRUE(loaded.pending());

    network->script(GET, page({7, 9, 8}, true));
    await(service.getMessages(chat));
    // The page reaches back to 7 and says that there is more, so nothing connects it to message 1.
    // That one is dropped, since listing it would hide the gap.
    EXPECT_EQ(textsOf(*chat), "7 8 9");
    EXPECT_TRUE(loaded.succeeded() && chat->hasLoadedMessages() && chat->hasMore());

    network->script(GET, page({1, 5, 7}, false));
    await(service.getMessagesOlderThan(chat->oldestMessage()));
    // The request asks from just behind the oldest message, 7, so that others sent at the same
    // time are not missed. The page therefore brings 7 again, and it is listed once.
    EXPECT_EQ(lastSent(GET, "olderThan"), "7.001");
    EXPECT_FALSE(chat->hasMore());

    network->script(GET, R"({"error": "SERVER_ERROR"})");
    // Loading the newest messages falls back on those already there, so the error is not passed
    // on. Asking for older ones has nothing to fall back on and fails.
    EXPECT_EQ(await(service.getMessages(chat)).value(), chat);
    EXPECT_EQ(textsOf(*chat), "1 5 7 8 9");
    EXPECT_TRUE(await(service.getMessagesOlderThan(chat->oldestMessage())).failed());

    network->script(GET, page({20, 21}, true));
    await(service.getMessages(chat));
    // The new page starts at 20, has more before it and does not overlap with the known 1 to 9, so
    // those give way.
    EXPECT_EQ(textsOf(*chat), "20 21");
}

TEST(ChatAcrossLaunches, IsReadBackFromTheDatabaseWithoutAskingTheServer) {
    // The first launch runs in a process of its own, so nothing but the files it wrote can reach
    // the second one.
    inOwnProcess([] {
        TestSdk app;
        app.chatSync = true;
        app.startAsScriptedPlayer();
        app.network->script(GET, page({10, 11, 12}, false));
        app.await(Kiv::chatService().getMessages(receive(Json::object())));
        app.settle();
    });

    TestSdk app;
    app.chatSync = true;
    app.configure();
    const auto chat = Kiv::chatService().getCachedChats().at(0);
    // The chat itself is known right after configuring, but its messages are read from the
    // database when they are first asked for.
    EXPECT_THAT(chat->messages(), IsEmpty());
    app.await(Kiv::chatService().getMessages(chat, true, false));
    EXPECT_EQ(textsOf(*chat), "10 11 12");
    EXPECT_EQ(chat->oldestMessage()->_data, "10");
    EXPECT_EQ(app.countSent(GET), 0u);
}

TEST_F(ChatTest, SendsLeaveOneAtATimeAndAFailedOneCanBeSentAgain) {
    const auto first = KivTextMessage::createForSending(chat, "first");
    const auto second = KivTextMessage::createForSending(chat, "second");
    network->inject(SEND, {.stall = true}, 1);
    const Outcome stalled(service.sendMessage(first));
    const auto following = service.sendMessage(second);
    // The second message waits behind the stalled one. It already counts as sent, so handing it in
    // twice is refused and does not queue it twice.
    EXPECT_EQ(Outcome(service.sendMessage(second)).code(), "MESSAGE_ALREADY_SENT");
    // This stays just short of the timeout: a single request shows that the queue is held while
    // the first one is unanswered.
    advance(29s, 1s);
    EXPECT_EQ(countSent(SEND), 1u);

    EXPECT_EQ(await(following).value(), chat);
    // The test asked for no messages itself; this request belongs to the failed send.
    EXPECT_EQ(countSent(GET), 1u);
    EXPECT_EQ(stalled.code(), "REQUEST_TIMEOUT");
    EXPECT_EQ(first->status(), "failed");
    EXPECT_THAT(chat->pending(), ElementsAre(first));

    await(service.sendMessage(first));
    EXPECT_THAT(chat->messages(), ElementsAre(second, first));
    // The stalled try had already taken the time 101 on the server and the second message took
    // 102, so sending again gives 103 and puts `first` behind `second`.
    EXPECT_EQ(first->id(), "103:me");
    EXPECT_FALSE(service.deletePendingMessage(first));
    EXPECT_EQ(Outcome(service.sendMessage(KivTextMessage::createForSending(chat, ""))).code(),
              "MESSAGE_NOT_PREPARED_FOR_SENDING");
}

TEST_F(ChatTest, ASendThatWaitsAtLogoutDoesNotLeaveAsTheNextPlayers) {
    network->inject(SEND, {.delay = 5s}, 1);
    service.sendMessage(KivTextMessage::createForSending(chat, "under way"));
    const auto waiting = service.sendMessage(KivTextMessage::createForSending(chat, "waiting"));
    await(Kiv::loginService().logOut());
    network->script("/authenticate", R"({"userId": "next", "authToken": "next-token"})");
    ASSERT_TRUE(await(Kiv::loginService().logInWithEmailToken("t")).succeeded());

    EXPECT_EQ(await(waiting).code(), "REQUEST_PURGED");
    // The one request is the message that was under way at logout. A second would mean that the
    // waiting one had left with the token of the next player.
    EXPECT_EQ(countSent(SEND), 1u);
}

TEST_F(ChatTest, AnEchoThatOvertakesTheAnswerIsListedOnce) {
    const auto sticker = KivStickerMessage::createForSending(chat, "cat", 2, 3);
    const auto sending = service.sendMessage(sticker);
    // The echo bears the time 101 that the answer will bear too. Its width is a text and it has an
    // extra url, so it can be matched with the pending sticker only by a loose comparison of the
    // data.
    receiveMessage(record(101, "me", R"({"id": "cat", "width": "2", "height": 3, "url": "u"})", "json/sticker"));
    EXPECT_THAT(chat->pending(), IsEmpty());
    await(sending);
    // The sticker created by the player must itself be the one listed, not a copy made from the
    // echo.
    EXPECT_THAT(chat->messages(), ElementsAre(sticker));
}

struct UploadTest : ChatTest {
    void SetUp() override {
        ChatTest::SetUp();
        ASSERT_FALSE(files::write(file, "frames"));
    }
    // Lets the send run up to the point where the uploader has been called, so a test can report a
    // result right away. `video` keeps the message of the latest call.
    ChatService::Chat sendVideo(const std::string& targets) {
        network->script("/initUpload", targets);
        video = KivVideoMessage::createForSending(chat, 4, 3, file, "still");
        const auto sending = service.sendMessage(video);
        settle();
        return sending;
    }

    static constexpr auto TARGETS = R"({"content": {"uploadUrl": "there"}, "preview": {"uploadUrl": "aside"}})";
    const std::string file = testFolder() / "clip";
    const Ptr<FakeUploader> uploader = make<FakeUploader>();
    Ptr<KivVideoMessage> video;
};

TEST_F(UploadTest, AVideoFollowsItsPreviewAndIsForwardedWithoutUpload) {
    anes->setGoogleCloudStorageUploadManager(uploader);
    const auto sending = sendVideo(TARGETS);
    // The still is uploaded first, to its own place. The video's upload has not begun, and the
    // first completion reported below belongs to the preview.
    EXPECT_THAT(uploader->started, ElementsAre("image still aside"));
    uploader->report(Uploader::FILE_UPLOAD_DONE, R"({"success": true})");
    uploader->report(Uploader::FILE_UPLOAD_PROGRESS, 0.5);
    EXPECT_EQ(video->progress(), 0.5);
    // The last upload brings the message as the server recorded it, which takes the place of the
    // answer to an ordinary send. After that the local file is no longer needed and is removed.
    uploader->report(Uploader::FILE_UPLOAD_DONE,
                     stringify({{"success", true}, {"message", record(50, "me", R"({"url": "u"})", "json/video")}}));
    EXPECT_TRUE(await(sending).succeeded());
    EXPECT_EQ(video->url(), "u");
    EXPECT_FALSE(files::exists(file));

    const auto group = Kiv::groupService().processGroupData(json(R"({"groupId": "g", "chat": {}})"));
    await(service.forwardMessage(video, group->chat()));
    // The video already has its url, so forwarding goes out as a plain send to the group, with the
    // preview reduced to its size. The list of uploads further down confirms that none was added.
    EXPECT_EQ(lastSent("/group/g/message/send", "data"), R"({"preview":{"width":4,"height":3},"url":"u"})");

    network->script("/initUpload", R"({"content": {"uploadUrl": "x", "uploadFields": {"Content-Type": "audio/wav"}}})");
    const auto sound = service.sendMessage(KivAudioMessage::createForSending(chat, "hum", 900));
    settle();
    EXPECT_THAT(uploader->started, ElementsAre("image still aside", "video " + file + " there", "binary hum x"));
    uploader->report(Uploader::FILE_UPLOAD_DONE, R"({"error": "FULL"})");
    EXPECT_EQ(Outcome(sound).code(), "FULL");
}

TEST_F(UploadTest, NoFailureBlocksLaterSends) {
    EXPECT_TRUE(Outcome(sendVideo(TARGETS)).failed()) << "without a port";
    anes->setGoogleCloudStorageUploadManager(uploader);
    EXPECT_TRUE(Outcome(sendVideo("{}")).failed()) << "without a place";
    // The payload cannot be read in any of these cases, so even the code for a finished upload has
    // to end as a failure.
    for (const auto code :
         {Uploader::NOT_SUPPORTED, Uploader::FILE_TOO_BIG, Uploader::FILE_UPLOAD_ERROR, Uploader::FILE_UPLOAD_DONE}) {
        const Outcome sending(sendVideo(TARGETS));
        uploader->report(code, "not JSON");
        EXPECT_TRUE(sending.failed()) << code;
    }
    const Outcome withoutRecord(sendVideo(R"({"content": {}})"));
    // Success is claimed, but no message record comes with it, so there is nothing to list and the
    // send fails.
    uploader->report(Uploader::FILE_UPLOAD_DONE, R"({"success": true})");
    EXPECT_TRUE(withoutRecord.failed());

    // After a failure the file must still be there, as the pending message may be sent again.
    EXPECT_TRUE(files::exists(file));
    EXPECT_TRUE(service.deletePendingMessage(video));
    // Seven videos have failed: one without a port, one without a place, four by their codes and
    // one without a record. One was deleted, which leaves six.
    EXPECT_EQ(chat->pending().size(), 6u);
    // A text still gets through, so none of the failures has kept its place at the head of the
    // queue.
    EXPECT_TRUE(await(service.sendMessage(KivTextMessage::createForSending(chat, "still here"))).succeeded());
}

}  // namespace
}  // namespace test
