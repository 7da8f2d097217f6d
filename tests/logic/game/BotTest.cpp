/*
 * Checks the friend bots: when their gifts fall due, how waiting gifts are bundled and opened, how
 * they answer what they are sent, and how Zorod breaks and is repaired. Tests move the clock and
 * then look at the bundle on offer; a few question a bot directly with times of their own. Looking
 * at a pending bundle or opening it changes what is offered next, so the order of these calls is
 * part of each test.
 */
#include "Rules.h"

namespace test {

namespace {

class Bot : public GameTest {
protected:
    // No bundle counts as no gifts, which saves the tests a check for null.
    static size_t offered() { return bundleFrom(ZOROD) ? bundleFrom(ZOROD)->gifts.size() : 0; }
    void pass(Millis time) { advance(time, 250ms); }
};

TEST_F(Bot, PassiveGiftsKeepToTheirScheduleAndAreCaughtUp) {
    start();
    EXPECT_EQ(std::pair(zorod()->sent(), zorod()->received()), std::pair(1, 1));
    pass(29s);
    EXPECT_EQ(offered(), 0);
    pass(3s);
    EXPECT_EQ(offered(), 1);
    openBundleFrom(ZOROD);
    pass(5s);
    EXPECT_EQ(offered(), 0);

    goAwayFor(470s);  // Past the gifts of 90 s and 210 s; the next is due at 510 s.
    // 32 + 5 + 470 + 2 = 509 s since the start, one second before the next gift.
    pass(2s);
    EXPECT_EQ(offered(), 2);
    goAwayFor(240h);
    pass(3s);
    // The one opened earlier is the tenth. However long the absence, the schedule gives no more.
    EXPECT_EQ(offered(), 9) << "ten in all";
}

TEST_F(Bot, ARepeatingBotWithOneIntervalCountsEachGiftFromNow) {
    start();
    const Json passive = {{"repeat", true}, {"intervals", {60}}};
    const auto bot = make<FriendBotModel>(Json{
        {"id", "2"}, {"first_name", "Ada"}, {"last_name", ""}, {"behaviors", {{"gift_send", {{"passive", passive}}}}}});
    // The gifts that fell due since the last look, opened at once.
    const auto newlyDueAt = [&, start = DateTimeUtils::getNowUTCMilliseconds()](Millis time) -> size_t {
        // Opening what was found keeps it from being counted again by the next look.
        bot->updatePassiveGifts(start + time.count());
        const auto bundle = bot->getPendingBundle(start + time.count());
        if (!bundle) return 0;
        bot->setGiftsAsOpened(*bundle);
        return bundle->gifts.size();
    };
    EXPECT_EQ(newlyDueAt(0s), 0);
    EXPECT_EQ(newlyDueAt(60s), 1);
    EXPECT_EQ(newlyDueAt(1000s), 1) << "only the gift of 120 s waited through the absence";
    // The next interval runs from the look at 1000 s and not from 120 s, so the gift comes at 1060
    // s.
    EXPECT_EQ(newlyDueAt(1001s), 0);
    EXPECT_EQ(newlyDueAt(1059s), 0);
    EXPECT_EQ(newlyDueAt(1060s), 1);
}

TEST_F(Bot, AGiftIsAnsweredInKindAndAChallengeWithAnItem) {
    startWith({{"levelInt", 6}});
    send(HORSESHOE, zorod());
    send(GHOST, zorod());
    const auto dueAfter = [now = DateTimeUtils::getNowUTCMilliseconds()](Millis time) {
        return zorod()->getPendingBundle(now + time.count());
    };
    EXPECT_EQ(dueAfter(32499ms), nullptr);
    EXPECT_EQ(gift(dueAfter(32500ms)->gifts.at(0)->id)->kind_id(), HORSESHOE);
    // A bundle is answered only when something new has joined it, so the times asked for must
    // rise.
    EXPECT_EQ(dueAfter(42249ms), nullptr) << "already offered";

    // The bundle still holds the unopened first answer, so the new one is at index 1.
    const auto reply = gift(dueAfter(42250ms)->gifts.at(1)->id);
    EXPECT_NE(std::dynamic_pointer_cast<ItemModel>(reply), nullptr);
    EXPECT_GE(reply->regularLevelMin(), 4);
}

TEST_F(Bot, ABundleThatGrewSinceTheTapIsCreditedOnce) {
    start();
    pass(32s);
    const auto tapped = bundleFrom(ZOROD);
    // At 92 s the gift of 90 s has joined the bundle that was already tapped.
    pass(60s);
    GiftsManager::openGifts(tapped);
    GiftsManager::openGifts(tapped);
    pass(2s);
    EXPECT_EQ(offered(), 1);
    openBundleFrom(ZOROD);
    // The gift of the start, that of 30 s and that of 90 s: opening the old bundle twice added
    // nothing.
    EXPECT_EQ(zorod()->history().receivedEver(), 3);
}

TEST_F(Bot, LeavingSchedulesTheNoticeOfTheNextGiftUnlessOneWaits) {
    start();
    const auto notices = [this] {
        goAwayFor(1s);
        const auto calls = device->recorder(extensionId::PUSH_NOTIFICATION).calls("sendLocalNotification");
        return std::ranges::count_if(
            calls, [](const Json& args) { return args[0] == "Zorod sent you a gift!" && args[4] == 49; });
    };
    pass(2s);
    EXPECT_EQ(notices(), 1);
    pass(40s);
    // The count covers the whole test, so an unchanged 1 means that the second absence scheduled
    // nothing, as a gift was waiting.
    EXPECT_EQ(notices(), 1);
}

TEST_F(Bot, ItBreaksFiveLevelsAfterARepairAndANewFriendMendsIt) {
    const auto bob = servers.account("Bob Ray");
    startWith({{"levelInt", 6}, {"zorodRepairLevel", 3}});
    // Breaking depends on the level of the last repair: 3 + 5 = 8 is broken, and 7, one level
    // before, already shows the warning.
    const auto stateAfterPlayAt = [this](int level) {
        reachLevel(level);
        FriendBotsManager::checkZorodBreakingState();
        send(CLOVER, zorod());
        return zorod()->pictureAssetName();
    };
    EXPECT_EQ(stateAfterPlayAt(6), "zorod_picture_working");
    EXPECT_EQ(stateAfterPlayAt(7), "zorod_picture_breaking");
    EXPECT_EQ(stateAfterPlayAt(8), "zorod_picture_broken");
    pass(2min);
    EXPECT_EQ(offered(), 0);
    EXPECT_EQ(serverSave()["zorodIsBroken"], true);

    servers.sendGifts(bob, me, CLOVER);
    poll();
    openBundleFrom(bob.facebookId);
    EXPECT_TRUE(shell.zorodRepairAsked);
    FriendBotsManager::repairZorod();
    // The present level becomes the new base, so the next breakdown is again five levels away.
    EXPECT_EQ(zorod()->repairLevel, 8);
    pass(32s);
    EXPECT_EQ(offered(), 1);
}

TEST_F(Bot, ABotThatTheDataHidesIsStillNoMysteriousFriend) {
    start();
    const auto hiddenBot =
        make<FriendBotModel>(Json{{"id", "2"}, {"first_name", "Ada"}, {"last_name", ""}, {"hidden", true}});
    EXPECT_TRUE(hiddenBot->hidden());
    EXPECT_FALSE(hiddenBot->isMysterious);
    EXPECT_TRUE(hiddenBot->isZindyPlayer());
}

}  // namespace

}  // namespace test
