#include "logic/managers/app/LocalizationManager.h"
#include "logic/managers/game/ChallengesManager.h"
#include "logic/managers/game/FriendBotsManager.h"
#include "logic/managers/game/GameManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/WondersManager.h"
#include "platform/core/Text.h"
#include "support/ui/Catching.h"
#include "support/ui/Journey.h"
#include "ui/ViewController.h"
#include "ui/controls/GiftsOpeningRecapViewItem.h"
#include "ui/controls/PendingGiftView.h"
#include "ui/overlays/PhoenixEggOverlayView.h"
#include "ui/overlays/opening/ChallengeInstructionsView.h"
#include "ui/overlays/opening/ChallengeLostView.h"
#include "ui/overlays/opening/GiftsOpeningOverlay.h"
#include "ui/overlays/opening/GiftsOpeningRecapView.h"
#include "ui/overlays/wonders/Wonder.h"
#include "ui/screens/HomeScreen.h"

namespace test {
namespace {

using Card = GiftsOpeningRecapViewItem;

// The inherited constructor lets a derived fixture choose the player's language.
class Opening : public Journey {
protected:
    using Journey::Journey;

    void receive(const std::string& giftId, int count = 1) {
        player.servers.sendGifts(sender, player.me, giftId, count);
    }

    // Wonders are held back first, so that none comes up over the bundle. The extra second and a
    // half lets the bundle's view settle before a test touches it.
    void waitForBundle() {
        player.holdWonders();
        player.waitFor<PendingGiftView>(30s);
        player.wait(1500ms);
    }

    void openBundle() {
        waitForBundle();
        player.waitFor<PendingGiftView>().tap();
    }

    // Repeated ids are kept, so a collectible that got two cards would show up in a comparison.
    std::vector<std::string> cardIds() const {
        std::vector<std::string> ids;
        for (const auto& card : player.findAll<Card>()) ids.push_back(card->gift->id());
        return ids;
    }

    // The recap ignores a tap while its cards are still rising, hence the two seconds before this
    // one.
    void closeRecap() {
        player.wait(2s);
        player.tap(player.center());
        player.waitForNo<GiftsOpeningOverlay>(2s);
    }

    // A friend unless a test puts a stranger here, which it must do before calling receive().
    StandIn::Account sender = player.servers.account("Bob Ray");
};

class OpeningInFrench : public Opening {
protected:
    OpeningInFrench() : Opening({.french = true}) {}
};

// The phoenix egg's card is headed with the first phoenix's name in the player's language.
std::string phoenixTitle() {
    return LocalizationManager::localeID() == "fr_FR" ? "Phénix" : "Phoenix";
}

TEST_F(Opening, ABundleOfMoreThanTwentyGiftsShowsOneCardForEachCollectible) {
    // 12 + 5 + 3 and the five single ones make 25 gifts, but just eight different ids and so eight
    // cards.
    receive("1001", 12);
    receive("1002", 5);
    receive("1003", 3);
    for (const auto* id : {"1002a", "1003e", "1004", "1005c", "1014"}) receive(id);
    player.signInWith({.level = 3, .received = {{"1001", 1}, {"1003", 1}}});
    const double lpsBefore = ProfileManager::lps();
    openBundle();

    player.expectScreen<GiftsOpeningRecapView>("recap-entering", 300ms);
    // Ids absent from the save come first, from 1014 down to 1002, then the two it already had,
    // 1003 and 1001, again from the highest down.
    EXPECT_EQ(cardIds(), (std::vector<std::string>{"1014", "1005c", "1004", "1003e", "1002a", "1002", "1003", "1001"}));
    player.tap(player.center());  // Too early: the cards are still rising.
    player.expectScreen<GiftsOpeningRecapView>("recap", 1500ms);
    EXPECT_TRUE(player.sees("Bob"));
    EXPECT_TRUE(player.sees(L("unlocks_from") + " 10"));
    EXPECT_GT(ProfileManager::lps(), lpsBefore);
    // Opening the bundle has also removed its requests from the servers, so a later sign-in would
    // not find them again.
    EXPECT_TRUE(player.servers.requestsOf(player.me.facebookId).empty());

    // The twelve 1001 share the last card, which has to be scrolled into view.
    player.scrollTo("x12");
    player.expectScreen<GiftsOpeningRecapView>("recap-scrolled", 2s);
    // Taken before the tap, because this pointer is used to follow the card through its flight.
    const auto firstCard = player.findAll<Card>().front();
    player.tap(player.center());
    player.wait(140ms);
    player.shot("recap-flying");
    player.wait(300ms);
    // 440 ms after the tap the card must be within one unit of this point, which is offset from
    // the collection button's position.
    const Point target = *HomeScreen::collectionButtonPosition() + Point{byCs(100), byCs(50)};
    EXPECT_NEAR(firstCard->localToGlobal().x, target.x, 1);
    EXPECT_NEAR(firstCard->localToGlobal().y, target.y, 1);
    player.waitForNo<GiftsOpeningOverlay>(1s);
    EXPECT_TRUE(GiftsManager::pendingGiftsBundles.empty());
}

TEST_F(Opening, TheRewardLeavesOutItemsAboveThePlayersLevel) {
    // The tag in the name must appear as typed and not be read as markup.
    sender = player.servers.stranger("<i>Zoé");
    receive("1001", 3);
    receive("1014");
    player.signInWith({});
    openBundle();
    player.expectScreen<GiftsOpeningRecapView>("recap-stranger", 1500ms);
    // The three 1001 bring 5 each; the 1014 adds nothing to the sum.
    EXPECT_TRUE(player.sees("+15 "));
    EXPECT_TRUE(player.sees("<i>Zoé"));
    EXPECT_TRUE(player.sees(L("via_smart_match")));
    closeRecap();
}

TEST_F(Opening, ChallengesArePlayedInTurnAndTheWonOnesAreKept) {
    receive("2005", 3);
    // The luck has to cover the stake, since a loss cannot take the player below zero and the
    // difference checked further down would come out too small.
    player.signInWith({.luck = 100'000, .level = 14, .caught = {{"3001", 1}}});
    // The cast is unchecked, so the id must be that of a challenge.
    const double stake = std::static_pointer_cast<ChallengeModel>(GiftsManager::getGiftById("2005"))->rewardLuck();
    openBundle();
    player.expectScreen<ChallengeInstructionsView>("challenge-intro-entering", 440ms);
    player.expectScreen<ChallengeInstructionsView>("challenge-intro", 800ms);
    player.waitForNo<ChallengeInstructionsView>();
    player.wait(800ms);
    player.shot("challenge");

    double luck = ProfileManager::luck();
    catchWonder(player);
    // A win pays the stake. The margin is one second of earnings, for the luck that keeps coming
    // in during the catch.
    EXPECT_NEAR(ProfileManager::luck(), luck + stake, ProfileManager::totalLps());
    player.wait(300ms);
    player.shot("challenge-won");

    // Read again because the second challenge is left uncaught: its loss takes the stake away,
    // with a wider margin of five seconds of earnings while it runs out.
    luck = ProfileManager::luck();
    player.expectScreen<ChallengeLostView>("challenge-lost-entering", 300ms);
    EXPECT_NEAR(ProfileManager::luck(), luck - stake, 5 * ProfileManager::totalLps());
    player.expectScreen<ChallengeLostView>("challenge-lost", 1200ms);

    catchWonder(player);
    EXPECT_FALSE(ViewController::wondersViewIsUp());
    player.expectScreen<GiftsOpeningRecapView>("recap-challenges", 1500ms);
    EXPECT_EQ(cardIds(), std::vector<std::string>{"2005"});
    // Three were played and one was lost, so the card counts two.
    EXPECT_TRUE(player.sees("x2"));
    closeRecap();
}

TEST_F(Opening, ALostChallengeShowsItsWholeStakeAndNoRecap) {
    receive("2007");
    player.signInWith({});
    const double stake = std::static_pointer_cast<ChallengeModel>(GiftsManager::getGiftById("2007"))->rewardLuck();
    openBundle();
    player.waitFor<ChallengeLostView>();
    // The loss stops at zero, yet the message that follows names the whole stake and not the
    // smaller sum really taken.
    EXPECT_EQ(ProfileManager::luck(), 0);
    player.waitForText("-" + numberToText(stake) + " " + L("luck"));
    // With nothing won there is nothing to recap, and the overlay leaves by itself.
    player.waitForNo<GiftsOpeningOverlay>(3200ms);
}

TEST_F(Opening, AChallengeLeftByAnEarlierOpeningIsPlayedFirstButGetsNoCard) {
    receive("2005");
    player.signInWith({.level = 14});
    const auto leftOver = GiftsManager::getGiftById("2001");
    // Puts a challenge in the queue as an interrupted opening would leave it: waiting to be
    // played, but part of no bundle.
    ChallengesManager::stackChallengeTransaction(make<CollectibleTransactionModel>(
        leftOver, "flow", "home", sender.facebookId, Player::friendOf(sender), ProfileManager::meModel));
    openBundle();
    catchWonder(player);
    // The first catch counts for the 2001, which shows that the queue is played before the
    // bundle's own 2005.
    EXPECT_EQ(leftOver->receivedEver(), 1);
    catchWonder(player);
    player.waitFor<GiftsOpeningRecapView>();
    EXPECT_EQ(cardIds(), std::vector<std::string>{"2005"});
}

TEST_F(Opening, ALogoutEndsTheChallengesAndDoesNotStopTheWondersForGood) {
    receive("2005", 2);
    player.signInWith({.level = 14, .caught = {{"3001", 1}}});
    openBundle();
    player.waitFor<ChallengeInstructionsView>();
    // Logs out while the instructions are up, before a wonder has started; the second round does
    // it with the wonder in play.
    GameManager::logout();
    player.waitForNo<GiftsOpeningOverlay>(3s);

    // A fresh pair, so that the second sign-in has a bundle to open.
    receive("2005", 2);
    player.signIn();
    openBundle();
    player.waitFor<Wonder>();
    GameManager::logout();
    player.waitForNo<GiftsOpeningOverlay>(20s);

    player.signIn();
    // Started directly, to prove that a wonder can still appear and be caught after two openings
    // that were cut short.
    WondersManager::startWonder(WondersManager::getWonderModelById("3002"));
    catchWonder(player);
}

TEST_F(Opening, ANewFriendsGiftRepairsTheBotWhenTheRecapCloses) {
    receive("1001");
    player.signInWith({});
    FriendBotsManager::zorodModel()->isBroken = true;
    openBundle();
    player.waitFor<GiftsOpeningRecapView>();
    // Opening alone must not repair the bot; the closing does it and clears the static flag, which
    // would otherwise carry over to the next recap.
    EXPECT_TRUE(FriendBotsManager::zorodModel()->isBroken);
    closeRecap();
    EXPECT_FALSE(FriendBotsManager::zorodModel()->isBroken);
    EXPECT_FALSE(GiftsOpeningOverlay::displayZorodRepairOnRecapClose);
}

TEST_F(Opening, OneThatFailsClosesItsOverlayOnce) {
    receive("1001", 45);
    player.signInWith({});
    const double before = GiftsManager::getGiftById("1001")->receivedEver();
    const std::function<void()> mishaps[] = {
        [&] { player.network->script("graph.", R"({"error": {"message": "Busy"}})"); },
        [&] { player.network->inject("graph.", {.unreachable = true}); },
    };
    for (const auto& mishap : mishaps) {
        waitForBundle();
        // The network breaks after the bundle has arrived and just before the tap, so that it is
        // the opening that fails and not the delivery.
        mishap();
        player.waitFor<PendingGiftView>().tap();
        const auto overlay = player.waitFor<GiftsOpeningOverlay>();
        int removals = 0;
        overlay->removedFromStage.add(unowned, [&] { ++removals; });
        player.waitForNo<GiftsOpeningOverlay>(1min);
        // The next round waits for a bundle again, which takes a working network and gifts that
        // the failed opening did not use up.
        player.network->heal();
        // Leaves time for a second removal, which a check made at once would miss.
        player.wait(1s);
        EXPECT_EQ(removals, 1);
        EXPECT_EQ(GiftsManager::getGiftById("1001")->receivedEver(), before);
    }
}

TEST_F(Opening, RepeatedNewsOfAFailureClosesItOnce) {
    receive("1001", 2);
    receive("1002");
    player.signInWith({});
    openBundle();
    player.waitFor<GiftsOpeningRecapView>();
    player.wait(2s);
    GiftsManager::openingBundleError.dispatch();
    GiftsManager::openingBundleError.dispatch();
    player.waitForNo<GiftsOpeningOverlay>(1s);
    player.wait(1s);
    // Three gifts make two cards, each with one sound as it flies off. Closing twice would give
    // more.
    const auto flights = std::ranges::count_if(
        player.device->sounds.played, [](const auto& sound) { return text::contains(sound.file, "card_collect"); });
    EXPECT_EQ(flights, 2);
}

TEST_F(Opening, TheBotsBundleNeedsNoWait) {
    player.signInWith({.luck = 500});
    GiftsManager::sendGift(GiftsManager::getGiftById("1001"), FriendBotsManager::zorodModel(), "home", "test");
    player.holdWonders();
    // The bot may take minutes to answer, far longer than the 30 seconds openBundle() allows, so
    // the long wait comes first.
    player.waitFor<PendingGiftView>(10min);
    openBundle();
    // Looked up without waiting: the recap must be there as soon as the bundle is tapped.
    EXPECT_TRUE(player.find<GiftsOpeningRecapView>());
    player.expectScreen<GiftsOpeningRecapView>("recap-bot", 1500ms);
    closeRecap();
}

TEST_F(Opening, ThePhoenixEggCanWaitAndHatchesOnce) {
    player.signInWith({.luck = 1e9, .level = 50});
    openBundle();
    player.expectScreen<PhoenixEggOverlayView>("phoenix-egg", 1500ms);
    // The wait accepts a text that contains the title; the comparison asks that the heading be
    // nothing else.
    EXPECT_EQ(player.waitForText(phoenixTitle())->text(), phoenixTitle());
    player.tap(player.center());
    EXPECT_TRUE(player.sees(L("phoenix_egg_2")));
    // Puts the egg off: the phoenix count stays at 0 and the bundle comes back for the second
    // opening.
    player.tap(L("phoenix_egg_3"));
    player.waitForNo<PhoenixEggOverlayView>();
    EXPECT_EQ(ProfileManager::phoenix(), 0);

    openBundle();
    player.wait(1s);
    // Both taps use a point read beforehand, since the first may remove the text. A second tap
    // that counted would bring the phoenix to 2.
    const Point hatch = player.waitForText(L("phoenix_egg_4"))->globalBounds().center();
    player.tap(hatch);
    player.tap(hatch);
    player.waitForNo<PhoenixEggOverlayView>();
    player.wait(1s);
    EXPECT_FALSE(player.sees(L("phoenix_egg_2")));
    EXPECT_EQ(ProfileManager::phoenix(), 1);
    EXPECT_EQ(ProfileManager::levelInt(), 1);
    EXPECT_TRUE(GiftsManager::pendingGiftsBundles.empty());
    player.shot("phoenix-hatched");
}

TEST_F(OpeningInFrench, ThePhoenixEggIsHeadedWithTheFrenchName) {
    player.signInWith({.luck = 1e9, .level = 50});
    openBundle();
    player.expectScreen<PhoenixEggOverlayView>("phoenix-egg", 1500ms);
    EXPECT_TRUE(player.sees("Phénix"));
    // Neither spelling contains the other, so this catches an English name left beside the French
    // one.
    EXPECT_FALSE(player.sees("Phoenix"));
}

}  // namespace
}  // namespace test
