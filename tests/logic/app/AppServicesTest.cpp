/*
 * Drives the app-level services through a recorded device and network, then checks what came out:
 * log lines, stored objects, sent requests, extension calls and played sounds. The services are
 * mostly static, so a test sets the device's facts or answers first, calls the service, and reads
 * the recorder afterwards. Extension calls are kept as JSON argument lists, and the assertions
 * pick arguments by position. Time moves with advance(), which is how fades are brought to a
 * chosen moment.
 */
#include <gmock/gmock.h>

#include "kivsdk/Kiv.h"
#include "logic/assets/CompressedPicture.h"
#include "logic/managers/app/FacebookManager.h"
#include "logic/managers/app/LocalNotificationManager.h"
#include "logic/managers/app/LocalizationManager.h"
#include "logic/managers/app/Logger.h"
#include "logic/managers/app/MobileStorageManager.h"
#include "logic/managers/app/PushNotificationManager.h"
#include "logic/managers/app/SfxEmbeds.h"
#include "logic/managers/app/SfxManager.h"
#include "logic/managers/app/StorageManager.h"
#include "logic/managers/game/FriendBotsManager.h"
#include "logic/managers/game/GameManager.h"
#include "support/logic/Game.h"

namespace test {
namespace {

using namespace logic;
using testing::ElementsAre;

using AppServices = GameTest;

TEST_F(AppServices, LogLinesJoinTheirDetails) {
    Logger::info("Save success");
    Logger::warn("Mixed", 12.5, true, Error("CODE"));
    Logger::error("Empty", Json());
    // Details are joined with " - ". The null JSON adds nothing, not even a separator, so the last
    // line ends at "Empty".
    EXPECT_THAT(device->logLines,
                ElementsAre("[Info] - Save success", "[Warn] - Mixed - 12.5 - true - CODE", "[Error] - Empty"));
}

TEST_F(AppServices, StoredObjectsBelongToThePlayerUnlessSaidOtherwise) {
    start();
    logic::StorageManager::storeObject("mine", 1);
    // Passing false keeps the value outside the player's own objects; the matching load below
    // passes false as well.
    logic::StorageManager::storeObject("shared", 2, false);
    switchTo("Bob Ray");
    // An object that this player never stored loads as null instead of failing.
    EXPECT_TRUE(logic::StorageManager::loadObject("mine").is_null());
    EXPECT_EQ(logic::StorageManager::loadObject("shared", false), 2);
    switchTo("Ann Lee");
    EXPECT_EQ(logic::StorageManager::loadObject("mine"), 1);
}

TEST_F(AppServices, TheCacheKeepsPicturesAndIsEmptiedAlone) {
    const auto cache = make<MobileStorageManager>();
    Bitmap picture(3, 2, 0x80402010);
    // One pixel differs from the fill, so a decode that mixed up positions would not compare
    // equal.
    picture.setPixel(2, 1, 0xFF0000FF);
    logic::StorageManager::cacheImage(picture, "faces/one");
    // This full path lies in the storage folder, outside the cache, so the picture survives
    // removeAll() below.
    logic::StorageManager::cacheImage(picture, device->paths.storage / "kept");
    EXPECT_EQ(compressedPicture::decode(cache->loadBytes("faces/one").value()).value().pixels, picture.pixels);
    // Picture bytes are not JSON, and here the fallback is an empty object, not null as with
    // StorageManager::loadObject.
    EXPECT_EQ(cache->loadObject("faces/one"), Json::object());

    logic::StorageManager::removeAll();
    EXPECT_THAT(cache->getFolderContents(""), testing::IsEmpty());
    EXPECT_TRUE(cache->exists(device->paths.storage / "kept"));
}

TEST_F(AppServices, ADeleteTakesTheFirstTwentyIdsThatAreNotEmpty) {
    start();
    // With no usable id left, the result is complete at once, before a frame has run.
    EXPECT_TRUE(FacebookManager::deleteRequests({""}).isComplete());
    // The list holds 26 entries: the empty id, then 1 to 25. Empty ids are dropped before the
    // limit of 20 applies, so the last one deleted is "20"; counting the empty one would end the
    // batch at "19".
    std::vector<std::string> ids = {""};
    for (int id = 1; id <= 25; ++id) ids.push_back(std::to_string(id));
    FacebookManager::deleteRequests(ids);
    runFrames();
    // The batch travels as JSON text inside a form variable, hence the two steps to unpack it.
    const Json batch = parseJson(TestTransport::variable(network->sent("/v2.2/me").back(), "batch").value()).value();
    ASSERT_EQ(batch.size(), 20);
    EXPECT_EQ(batch.back(), (Json{{"method", "DELETE"}, {"relative_url", "20"}}));
}

TEST_F(AppServices, WithoutFacebookTheTestAccountsTokenServesAndNoRequestIsSent) {
    launch();
    RecordingExtension& facebook = device->recorder(extensionId::FACEBOOK);
    facebook.answers["isSupported"] = false;
    device->configured.testAccountFacebookToken = "test-account-token";
    FacebookManager::init();
    EXPECT_EQ(FacebookManager::TOKEN, "test-account-token");

    Json answer;
    // The error reaches the callback during the call itself, as no frame runs before the check.
    FacebookManager::sendRequest("Hi", "1", {{"giftId", "1001"}}, {unowned, [&](const Json& got) { answer = got; }});
    EXPECT_EQ(answer, (Json{{"error", "sending failed"}}));
    EXPECT_TRUE(device->logged("[Warn] - You can't send Gifts in the simulator"));
    EXPECT_THAT(facebook.calls("dialog"), testing::IsEmpty());
}

TEST_F(AppServices, EachReminderIsScheduledOnceAndDaily) {
    device->facts.manufacturer = "iOS";
    start();
    const auto& push = device->recorder(extensionId::PUSH_NOTIFICATION);
    const auto hoursAhead = [&] {
        std::vector<int> hours;
        for (const Json& args : push.calls("sendLocalNotification")) {
            // Argument 3 is the recurrence, where 1 is daily, and argument 1 is the due time in
            // seconds, while wallTime() counts milliseconds. A reminder due 43200 seconds from now
            // gives 43200 / 3600 = 12; rounding absorbs the little time that passed since it was
            // scheduled.
            if (args[3] == 1) hours.push_back(roundToInt((toNumber(args[1]) - clock->wallTime() / 1000.0) / 3600));
        }
        return hours;
    };
    EXPECT_THAT(hoursAhead(), ElementsAre(12));

    LocalNotificationManager::cancelNoGiftSentNotification();
    EXPECT_EQ(push.calls("cancelLocalNotification").back()[0], LocalNotificationManager::noGiftSentNotificationId);
    saveNow();
    switchTo("Ann Lee");
    // The recorder keeps earlier calls, so 12 is still the reminder from start() and only 24 was
    // added since. Scheduling either of them twice would lengthen the list.
    EXPECT_THAT(hoursAhead(), ElementsAre(12, 24));
}

TEST_F(AppServices, OnAndroidOnlyASentGiftSetsUpTheReminderOfGiftsToReceive) {
    start();
    const auto& push = device->recorder(extensionId::PUSH_NOTIFICATION);
    // Unlike on iOS, start() schedules nothing here, so the single call found below comes from
    // send().
    EXPECT_THAT(push.calls("sendLocalNotification"), testing::IsEmpty());

    ASSERT_TRUE(send("1001", FriendBotsManager::zorodModel()));
    const auto reminders = push.calls("sendLocalNotification");
    ASSERT_EQ(reminders.size(), 1);
    const Json& reminder = reminders[0];
    EXPECT_EQ(reminder[0], L("local_notif2"));
    EXPECT_EQ(reminder[2], "ZindyKiv");
    EXPECT_EQ(reminder[3], PushNotificationManager::RECURRENCE_DAILY);
    EXPECT_EQ(reminder[4], LocalNotificationManager::noGiftReceivedNotificationId);
    // 86400 seconds are 24 hours; the tolerance of a minute covers the time between scheduling and
    // checking.
    EXPECT_NEAR(toNumber(reminder[1]) - clock->wallTime() / 1000.0, 86400, 60);
}

TEST_F(AppServices, EverySoundIsShippedAndTheVariedOnesPickAmongThree) {
    start();
    EXPECT_EQ(SfxEmbeds::files().size(), 50);
    for (const auto& [id, file] : SfxEmbeds::files()) EXPECT_TRUE(files::exists(contentFolder() / file)) << id;

    std::set<std::string> buzzes;
    // Sixty plays make it practically impossible to miss a variant if the picks are even. The set
    // drops repeats and sorts the names, so the order of play doesn't matter.
    for (int i = 0; i < 60; ++i) {
        SfxManager::play("BUZZ");
        buzzes.insert(Path(device->sounds.played.back().file).stem());
    }
    EXPECT_THAT(buzzes, ElementsAre("buzz_1", "buzz_2", "buzz_3"));
    EXPECT_FALSE(SfxManager::play("NO_SUCH_SOUND"));
    GameManager::setSoundsOn(false);
    EXPECT_FALSE(SfxManager::play("LEVEL_UP"));
}

TEST_F(AppServices, TheMusicFadesWithItsSwitchAndRepeatsWhileThatIsOn) {
    start();
    // Looks up the latest sound on each call, so after a repeat it yields the channel of the new
    // playback.
    const auto music = [this] { return device->sounds.played.back().channel; };
    advance(1s);
    EXPECT_EQ(music()->volume(), 0.25);

    GameManager::setMusicOn(false);
    // The music is switched back on 2900 ms after being switched off. It must return to 0.25 in
    // the same playback: the count of 2 below leaves room for only one sound before the repeat.
    advance(2900ms);
    GameManager::setMusicOn(true);
    advance(3s);
    EXPECT_EQ(music()->volume(), 0.25);

    // The end of the track starts a second playback, which begins silent and fades in again.
    music()->complete.dispatch();
    EXPECT_EQ(device->sounds.played.size(), 2);
    EXPECT_EQ(music()->volume(), 0);

    advance(1s);
    SfxManager::fromMuteButton = true;
    GameManager::setMusicOn(false);
    advance(2100ms);
    EXPECT_EQ(music()->volume(), 0);
    // With the music off, the end of the track starts nothing, so the count stays at 2.
    music()->complete.dispatch();
    EXPECT_EQ(device->sounds.played.size(), 2);
}

}  // namespace
}  // namespace test
