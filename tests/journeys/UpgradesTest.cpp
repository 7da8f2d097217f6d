/*
 * These tests buy or claim upgrades on the upgrades screen and check what the player sees, what is
 * tracked and which free upgrades are left. Most go through openUpgrades, which signs in with a
 * prepared save and enters by the header button, while one opens the screen directly to pass a
 * tracking record along. An upgrade's effect is followed into its overlay and, for packs, on into
 * the wonder layer.
 */
#include "logic/managers/app/LocalizationManager.h"
#include "logic/managers/game/GameManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/UpgradesManager.h"
#include "logic/utils/StringUtil.h"
#include "platform/core/Text.h"
#include "support/ui/Catching.h"
#include "support/ui/Journey.h"
#include "ui/overlays/upgrades/UpgradeAlwaysZindyOverlay.h"
#include "ui/overlays/upgrades/UpgradeFastForwardOverlay.h"
#include "ui/overlays/upgrades/UpgradeWonderPacksOverlay.h"
#include "ui/screens/UpgradesScreen.h"

namespace test {
namespace {

// An id may occur more than once in the free upgrades, and each occurrence is one copy to claim.
// The save also holds a few gifts and a caught wonder.
void openUpgrades(Player& player, const std::vector<std::string>& freeUpgrades, bool tipsClosed = true) {
    player.signInWith({.level = 3,
                       .received = {{"1001", 4}},
                       .caught = {{"3001", 1}},
                       .tipsClosed = tipsClosed,
                       .extra = {{"freeUpgradesIds", freeUpgrades}}});
    player.holdWonders();
    // The button is found by its picture, whose name ends in the locale, so the same call works in
    // French.
    player.tapPicture("header_upgrades_btn_" + LocalizationManager::localeID());
    player.waitFor<UpgradesScreen>();
    player.wait(1s);
}

class Upgrades : public Journey {
protected:
    void visit(const std::vector<std::string>& freeUpgrades = {}, bool tipsClosed = true) {
        openUpgrades(player, freeUpgrades, tipsClosed);
    }

    static std::string nameOf(const std::string& id) { return UpgradesManager::modelsById.at(id)->name; }

    // For two copies this looks for "2 " followed by the translated word in capitals.
    bool seesFree(int copies) { return player.sees(fmt::format("{} {}", copies, text::toUpper(L("free")))); }

    auto timesTracked(const std::string& part) {
        // Matching lines are counted, not matches, so a line that holds the part twice still
        // counts once.
        return std::ranges::count_if(player.device->logLines,
                                     [&](const auto& line) { return text::contains(line, part); });
    }
};

TEST_F(Upgrades, AFreeFastForwardPaysItsHoursOnce) {
    visit({"forward.1", "forward.1", "packs.1"});
    player.shot("upgrades-fast-forward");
    EXPECT_TRUE(seesFree(2));

    // The gain is worked out before the tap, from the rate that holds at that moment. Luck is then
    // compared with "at least", since it need not be made up of the gain alone.
    const double gain = 1800 * ProfileManager::totalLps();
    player.tap(nameOf("forward.1"));
    const auto overlay = player.expectScreen<UpgradeFastForwardOverlay>("upgrade-fast-forward", 700ms);
    EXPECT_GE(ProfileManager::luck(), gain);
    EXPECT_TRUE(player.sees("+" + StringUtil::getTruncatedNumberString(gain)));

    // Impatient taps neither put the end off nor reach the rows: it is gone a second after the first.
    for (int taps = 0; taps < 4; ++taps) {
        player.tap(player.center());
        player.wait(100ms);
    }
    // Four taps of 100 ms each and this limit of 650 ms add up to 1050 ms since the first tap. A
    // tap that restarted the closing would overrun it.
    player.waitForNo<UpgradeFastForwardOverlay>(650ms);
    // A tap that fell through to a row would have tracked a second attempt and used up the other
    // free copy.
    EXPECT_EQ(timesTracked("purchase_attempt"), 1);
    EXPECT_TRUE(seesFree(1));
}

TEST_F(Upgrades, AlwaysZindyTellsUntilWhenItRuns) {
    // The tips are left open on this visit, unlike on the others.
    visit({}, false);
    EXPECT_FALSE(player.sees(L("always_zindy_until")));
    player.tap(L("iap_shop_3"));
    player.wait(2s);
    player.tap(nameOf("zindy.1"));
    player.expectScreen<UpgradeAlwaysZindyOverlay>("upgrade-always-zindy", 2s).tap();

    player.expectScreen<UpgradesScreen>("upgrades-always-zindy");
    EXPECT_FALSE(player.find<UpgradeAlwaysZindyOverlay>());
    EXPECT_TRUE(player.sees(L("always_zindy_until")));
    EXPECT_TRUE(player.sees(LocalizationManager::localeID() == "fr_FR" ? "lun. 9 mars 2026" : "Mon Mar 9 2026"));
    EXPECT_EQ(timesTracked("shop alwayszindy"), 2);  // The page view and the attempt.
}

TEST_F(Upgrades, APackIsPlayedWhenItsOverlayCloses) {
    visit({"packs.1"});
    player.tap(L("iap_shop_4"));
    player.expectScreen<UpgradesScreen>("upgrades-packs");
    player.tap(nameOf("packs.2"));
    const auto overlay = player.expectScreen<UpgradeWonderPacksOverlay>("upgrade-pack", 3s);
    // The pack must hold back while its overlay is open. The wonders start after the tap that
    // closes it.
    EXPECT_FALSE(ViewController::wondersViewIsUp());

    overlay.tap();
    for (int caught = 0; caught < 3; ++caught) catchWonder(player);
    EXPECT_EQ(timesTracked("wonder_won"), 3);
    // The pack taken was packs.2, so the free packs.1 must still be there.
    EXPECT_EQ(UpgradesManager::freeUpgradesIds(), std::vector<std::string>{"packs.1"});
}

TEST_F(Upgrades, AnInvitationIsTrackedWithTheFirstGrantOnly) {
    player.signIn();
    // The screen opens straight on the page at index 1. The fast-forward page is therefore never
    // viewed, which the count of zero at the end confirms.
    ViewController::displayUpgradesScreen(1, TrackingRecord{"invitation", Json::object()});
    for (int grants = 0; grants < 2; ++grants) {
        player.tap(nameOf("zindy.0"));
        player.waitFor<UpgradeAlwaysZindyOverlay>().tap();
    }
    EXPECT_EQ(timesTracked("Event = invitation"), 1);
    EXPECT_EQ(timesTracked("shop fastforward"), 0);
}

TEST(UpgradesInFrench, TheFreeTagAgreesWithItsCount) {
    Player player({.french = true});
    openUpgrades(player, {"forward.1", "forward.1", "packs.1"});
    // The search word is just the stem of the label. Comparing the whole text then checks number
    // and plural together: "2 GRATUITS" here, "1 GRATUIT" on the packs page.
    EXPECT_EQ(player.waitForText("GRATUIT")->text(), "2 GRATUITS");
    player.tap(L("iap_shop_4"));
    player.wait(1s);
    EXPECT_EQ(player.waitForText("GRATUIT")->text(), "1 GRATUIT");
}

TEST_F(Upgrades, TheRowsServeTheNextAccount) {
    visit({"forward.1", "forward.1"});
    GameManager::logout();
    player.wait(2s);
    player.useAccount("Bob Ray");
    visit({"forward.1"});
    // The first account had two copies and this one has a single copy, so a row that kept its old
    // state would still show 2.
    EXPECT_TRUE(seesFree(1));

    player.tap(nameOf("forward.1"));
    player.wait(100ms);
    // Claiming the single copy must empty the list and take the claim text off the row.
    EXPECT_TRUE(UpgradesManager::freeUpgrades.empty());
    EXPECT_FALSE(player.sees(L("claim_now")));
}

}  // namespace
}  // namespace test
