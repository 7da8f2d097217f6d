#include "ui/screens/HomeScreen.h"

#include "logic/managers/game/FriendsManager.h"
#include "logic/managers/game/GameManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/GoalsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/UpgradesManager.h"
#include "logic/managers/game/WondersManager.h"
#include "logic/utils/StringUtil.h"
#include "platform/core/Text.h"
#include "support/ui/Journey.h"
#include "ui/ViewController.h"
#include "ui/controls/CircledProfilePicture.h"
#include "ui/controls/Footer.h"
#include "ui/controls/GiftCounter.h"
#include "ui/controls/HomeList.h"
#include "ui/controls/HomePendingGiftsView.h"
#include "ui/controls/HomeSuggestedFriendsView.h"
#include "ui/controls/PendingGiftView.h"
#include "ui/renderers/HomeListItemRenderer.h"

namespace test {
namespace {

class Home : public Journey {
protected:
    // Wonders are held so that none covers the screen during long waits, and the frames let the
    // new screen settle before a test looks.
    void enter(const SavedGame& save = {}) {
        player.signInWith(save);
        player.holdWonders();
        player.runFrames();
    }

    // Goes into a save's extra keys: goal(2, 1) puts the player on goal 2 with one step counted.
    static Json goal(int id, double count = 0) {
        return {{"goalsData14", {{"currentGoalId", id}, {"currentGoalCount", count}}}};
    }

    // Reads the live points at each call, so a test that compares with an earlier moment has to
    // keep the string.
    static std::string pointsToGo() {
        return StringUtil::addCommasToNumber(ProfileManager::xpToNextLevelNumber()) + " " + L("home_header_2");
    }

    Ptr<HomeListItemRenderer> rowOf(const std::string& name) {
        const auto label = player.waitForText(name);
        for (const auto& row : player.findAll<HomeListItemRenderer>()) {
            if (row->contains(*label)) return row;
        }
        throw std::runtime_error("No row shows " + name);
    }

    Ptr<FriendModel> befriend(const std::string& name) {
        return FriendsManager::getFriendByFacebookId(player.servers.account(name).facebookId);
    }
};

TEST_F(Home, TheNextAccountSeesItsOwnFiguresAtOnce) {
    enter({.level = 9, .progression = 0.75});
    const auto formerFace = player.find<CircledProfilePicture>()->playerModel();
    GameManager::logout();
    player.wait(1s);

    player.useAccount("Bob Ray");
    enter({.level = 4, .progression = 0.25});
    // No wait comes first, so a figure still sliding over from level 9 would be caught.
    EXPECT_TRUE(player.sees(L("home_header_1") + " 4"));
    EXPECT_TRUE(player.sees(pointsToGo()));
    const auto picture = player.find<CircledProfilePicture>();
    EXPECT_NEAR(picture->percent(), 0.25, 0.03);
    EXPECT_EQ(picture->playerModel()->firstname, "Bob");
}

TEST(HomeOnATablet, TheWordsAfterThePointsKeepClearOfThem) {
    Player player({.tablet = true});
    player.signIn();
    const auto points = player.waitForText(StringUtil::addCommasToNumber(ProfileManager::xpToNextLevelNumber()) + " " +
                                           L("home_header_2"));
    const auto rest = player.waitForText(L("home_header_3") + " 2");
    ASSERT_EQ(points->parent(), rest->parent());
    EXPECT_GE(rest->x(), points->width() + byCs(2)) << "the blank before them is not all that parts them";
}

TEST_F(Home, ASendHidesTheTextsThenCountsItsPointsDown) {
    enter({.luck = 1000, .level = 5});
    const auto before = pointsToGo();
    GiftsManager::sendGift(GiftsManager::getGiftById("1001"), FriendsManager::getFriendByFacebookId("1"), "home",
                           "gift");
    // Three seconds in, the texts are still hidden; at 3.5 s they are back with the old points,
    // and by 5 s the new ones show.
    player.wait(3s);
    EXPECT_FALSE(player.sees("ZindyKiv") || player.sees(L("home_header_2")));

    player.wait(500ms);
    EXPECT_TRUE(player.sees("ZindyKiv") && player.sees(before));
    player.wait(1500ms);
    // Unless the send changed the points, the next check would pass with no countdown at all.
    EXPECT_NE(pointsToGo(), before);
    EXPECT_TRUE(player.sees(pointsToGo()));
    EXPECT_GT(player.find<CircledProfilePicture>()->percent(), 0);
}

TEST_F(Home, ASendAtTheLastLevelStillBringsTheHeaderBack) {
    enter({.luck = 1e9, .level = 999});
    ASSERT_TRUE(ProfileManager::reachedMaxLevel());
    GiftsManager::sendGift(GiftsManager::getGiftById("1001"), FriendsManager::getFriendByFacebookId("1"), "home",
                           "gift");
    player.wait(1s);
    EXPECT_FALSE(player.sees("ZindyKiv"));
    player.wait(3s);
    EXPECT_TRUE(player.sees("ZindyKiv") && player.sees(L("home_hatch")));
}

TEST_F(Home, WithNoGoalLeftTheListMovesWithTheBand) {
    const auto bob = player.servers.account("Bob Ray");
    enter();
    const auto listTop = [this] { return player.find<HomeList>()->y(); };
    EXPECT_EQ(listTop(), 192);
    GoalsManager::allGoalsComplete = true;
    GoalsManager::goalStateChange.dispatch();
    player.runFrames();
    EXPECT_EQ(listTop(), 0);

    player.servers.sendGifts(bob, player.me, "1001");
    player.waitUntil(
        "the opening", [&] { return listTop() > 0; }, 20s);
    // Caught midway, which shows that the list slides along with the band rather than jumping.
    EXPECT_LT(listTop(), 192);
    player.wait(700ms);
    EXPECT_EQ(listTop(), 192);
}

TEST_F(Home, NamesArePlainTextAndAreCutBetweenCharacters) {
    player.servers.account("<b>Eve</b> Fox");
    player.servers.account("Éééééééééééééééééééééééééééé Long");
    enter();

    EXPECT_TRUE(player.sees("<b>Eve</b>"));
    const auto longName = player.waitForText("Ééé");
    // The group makes the plus sign repeat the whole letter, which is two bytes in UTF-8. A name
    // cut between those bytes would not match.
    EXPECT_THAT(longName->text(), testing::MatchesRegex("É(é)+\\.\\.\\."));
    EXPECT_LE(longName->globalBounds().right(), player.findAll<GiftCounter>().front()->globalBounds().x);
}

TEST_F(Home, ARowBuzzesOnlyWhileThePlayerIsBehind) {
    player.servers.account("Bob Ray");
    enter();
    const auto bob = befriend("Bob Ray");
    const auto gift = GiftsManager::getGiftById("1001");
    // Run once on the spot. The row is looked up a single time, in the capture, and its last
    // counter is the player's own.
    const auto myCounter = [&] {
        auto counters = player.findAll<GiftCounter>();
        std::erase_if(counters, [row = rowOf("Bob")](const auto& counter) { return !row->contains(*counter); });
        return counters.back();
    }();
    player.advance(34s, 1s);
    EXPECT_FALSE(player.heard("buzz"));

    // One received against none sent puts the player behind; the two sent further down make it 2
    // against 1, and the colour changes.
    bob->addGiftReceived(*gift, 1);
    player.waitUntil(
        "a buzz", [&] { return player.heard("buzz"); }, 34s);
    EXPECT_EQ(myCounter->color(), 0xDC1F4Bu);

    bob->addGiftSent(*gift);
    bob->addGiftSent(*gift);
    player.wait(1s);
    EXPECT_EQ(myCounter->value(), 2);
    EXPECT_EQ(myCounter->color(), 0x00DF8Fu);
}

TEST_F(Home, ASwipeOffersToHideTheFriendAndSelectsNobody) {
    player.servers.account("Bob Ray");
    enter();
    const Point start = rowOf("Bob")->globalBounds().center();
    player.drag(start, start - Point{200, 0}, 100ms);
    player.wait(600ms);
    player.shot("home-swiped");
    player.tapPicture("tips_close");
    player.wait(100ms);

    EXPECT_FALSE(player.sees("Bob"));
    EXPECT_TRUE(befriend("Bob Ray")->hiddenFromHomeList());
    EXPECT_EQ(HomeScreen::selectedFriend, nullptr);

    player.tap("Zorod");
    ASSERT_NE(HomeScreen::selectedFriend, nullptr);
    EXPECT_EQ(HomeScreen::selectedFriend->firstname, "Zorod");
}

TEST_F(Home, TheGoalCardCountsWhatIsLeftButNamesALevel) {
    enter({.level = 2, .extra = goal(2, 1)});
    const auto goalReads = [this](const std::string& count) {
        player.runFrames();
        return player.sees(text::replaceFirst(L(GoalsManager::currentGoal->copy), "#count#", count));
    };
    // Goal 2 takes three gifts. With one counted the card reads 2; the two counted next complete
    // it, and it reads the full 3, not 0.
    EXPECT_TRUE(goalReads("2"));
    GoalsManager::setGoalActionComplete(GoalsManager::GOAL_TYPE_SEND_GIFT, 2);
    EXPECT_TRUE(goalReads("3"));
    GoalsManager::setCurrentGoalAsClaimed();
    EXPECT_TRUE(goalReads("3")) << "the level to reach";
}

TEST_F(Home, AFreePackIsClaimedOnlyOnce) {
    enter({.level = 2, .extra = goal(3)});
    ViewController::preventLevelUpAnimation = true;
    ProfileManager::setXp(ProfileManager::nextLevel()->xpMin());
    const Point button = player.waitForText(L("collect_2"))->globalBounds().center();
    // Raw touches at a point fixed beforehand, with no frame run between them, so the second lands
    // before the card can redraw. A second claim would show as two packs or as a goal beyond 4.
    for (int tap = 0; tap < 2; ++tap) {
        player.stage->touches().press(0, button);
        player.stage->touches().release(0, button);
    }
    EXPECT_EQ(UpgradesManager::freeUpgrades.size(), 1u);
    EXPECT_EQ(GoalsManager::currentGoalId, 4);
}

TEST_F(Home, ThreeUninvitedFriendsAreSuggested) {
    for (const auto* name : {"Abe A", "Bartholomew B", "Cleopatras C", "Dan D", "Eli E"})
        player.servers.invitable(name);
    enter();
    // A friend who was sent a gift drops out, so Abe makes room for Dan, and Eli would be the
    // fourth.
    FriendsManager::getInvitableFriendByName("Abe A")->addGiftSent(*GiftsManager::getGiftById("1001"));
    player.stage->add<Quad>(sW(), sH());
    player.stage->add<HomeSuggestedFriendsView>()->setWidth(sW());
    player.wait(500ms);
    player.shot("suggested-friends");

    // Bartholomew has eleven letters and keeps ten; Cleopatras has just ten and stays whole.
    EXPECT_TRUE(player.sees("Bartholome...") && player.sees("Dan"));
    EXPECT_EQ(player.waitForText("Cleo")->text(), "Cleopatras");
    EXPECT_FALSE(player.sees("Eli"));
}

TEST_F(Home, ManyFriendsAndFastTapsTakeFewDrawCalls) {
    for (int number = 0; number < 40; ++number) player.servers.account("Friend" + std::to_string(number));
    enter({.received = {{"1001", 500}}});
    WondersManager::resume();
    const Point button = ViewController::footer()->luckButtonContainer->localToGlobal();
    // A gain's text stays up for about a second, so taps only 60 ms apart pile their effects up on
    // the stage.
    for (int tap = 0; tap < 15; ++tap) {
        player.tap(button);
        player.advance(60ms);
    }
    EXPECT_LE(player.stage->batch().drawCalls, 30);
    EXPECT_LE(player.findAll<HomeListItemRenderer>().size(), 8u);
}

class Band : public ViewTest {
protected:
    // One bundle for each sender's id, with that many gifts.
    void setPending(const std::map<std::string, int>& giftsBySender) {
        // The list is static, so it is emptied first. New bundles are built on each call, even for
        // a sender who stays.
        GiftsManager::pendingGiftsBundles.clear();
        for (const auto& [id, count] : giftsBySender) {
            const auto gift = make<PendingGiftModel>("request", "1001", make<FriendModel>(Json{{"id", id}}), "", 1);
            const auto bundle = make<PendingGiftsBundle>(gift);
            bundle->gifts.resize(count, gift);
            GiftsManager::pendingGiftsBundles.push_back(bundle);
        }
        GiftsManager::pendingGiftsChange.dispatch();
    }

    // The band below is a member with an initialiser, so it is on the stage before this body runs.
    Band() { band->setWidth(sW()); }

    const Ptr<HomePendingGiftsView> band = stage->add<HomePendingGiftsView>();
};

TEST_F(Band, TilesFollowTheirBundles) {
    setPending({{"a", 1}, {"b", 2}, {"c", 1}, {"d", 1}});
    wait(3s);
    EXPECT_EQ(band->heightPercent(), 1);
    EXPECT_TRUE(sees("5 " + L("home_pending_plural") + "!"));
    const auto tiles = findAll<PendingGiftView>();
    ASSERT_EQ(tiles.size(), 4u);

    setPending({{"a", 7}, {"d", 1}});
    // The tiles of a and d must be the very same objects, though their bundles are new ones.
    EXPECT_THAT(findAll<PendingGiftView>(), testing::ElementsAre(tiles[0], tiles[3]));
    // The total is now 8, so the 7 has to come from the tile of a.
    EXPECT_TRUE(sees("7"));

    setPending({{"d", 1}});
    EXPECT_TRUE(sees("1 " + L("home_pending_singular") + "!"));
}

TEST_F(Band, ABundleThatArrivesDuringTheClosingShows) {
    setPending({{"a", 1}});
    wait(2s);
    setPending({});
    wait(200ms);
    // The band is still closing when b arrives, so it has to turn round and open fully again.
    setPending({{"b", 1}});
    wait(1s);
    EXPECT_EQ(band->heightPercent(), 1);
    EXPECT_TRUE(sees(L("home_pending_1")));
}

TEST_F(Band, ItStaysShutWhenItsBundleGoesBeforeTheOpening) {
    setPending({{"a", 1}});
    // Half a second is still before the opening, so the band has to drop one that it was about to
    // begin.
    wait(500ms);
    setPending({});
    EXPECT_FALSE(runUntil([this] { return band->visible(); }, 3s));
}

}  // namespace
}  // namespace test
