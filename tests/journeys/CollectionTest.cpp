#include "logic/managers/app/LocalizationManager.h"
#include "logic/managers/game/GameManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/WondersManager.h"
#include "logic/models/ItemPhoenixModel.h"
#include "nativeExtensions/Share.h"
#include "platform/core/Text.h"
#include "support/ui/Journey.h"
#include "ui/controls/Badge.h"
#include "ui/controls/CollectibleAsset.h"
#include "ui/controls/CollectionDetailsItem.h"
#include "ui/controls/CollectionDetailsItemHD.h"
#include "ui/controls/GiftsOpeningRecapViewItem.h"
#include "ui/controls/LockHint.h"
#include "ui/controls/TopButtons.h"
#include "ui/overlays/CollectionDetailsOverlay.h"
#include "ui/renderers/CollectionListItemRenderer.h"
#include "ui/screens/CollectionDetailsScreen.h"
#include "ui/screens/CollectionScreen.h"
#include "ui/screens/HomeScreen.h"

namespace test {
namespace {

using Card = CollectionDetailsItem;
using Tile = CollectionListItemRenderer;

class Collection : public Journey {
protected:
    using Journey::Journey;

    // Owns part of the first family, all of the second, a few more gifts, a challenge and a wonder.
    static SavedGame collector() {
        SavedGame save{.level = 6, .caught = {{"3001", 2}}, .tipsClosed = true};
        // Makes 15 different collectibles: the seven listed here, the seven of family 1002 and the
        // caught wonder. Repeated copies do not count, so the twelve of 1001 are one. Tests expect
        // this 15, so change it together with them.
        save.received = {{"1001", 12}, {"1001a", 3}, {"1001d", 1}, {"1004", 2}, {"1006b", 1}, {"1014", 1}, {"2001", 1}};
        for (const auto* letter : {"", "a", "b", "c", "d", "e", "f"}) save.received[std::string("1002") + letter] = 2;
        return save;
    }

    static Ptr<GiftModel> gift(const std::string& id) { return GiftsManager::getGiftById(id); }

    void openCollection() {
        player.tap(L("home_collection"));
        player.waitFor<CollectionScreen>();
        player.wait(1s);
    }

    // Wonders are held right after signing in, before anything is opened, so that none appears in
    // the middle of a test.
    void visit(const SavedGame& save = collector()) {
        player.signInWith(save);
        player.holdWonders();
        openCollection();
    }

    void openFamily(const std::string& name) {
        player.tap(name);
        player.waitFor<CollectionDetailsScreen>();
        player.wait(1s);
    }

    Ptr<Tile> tileOf(const std::string& kindId) {
        // Compares the kind and not the name, so tiles of gifts that are still hidden can be found
        // too. Throwing ends the test at once with the missing id.
        for (const auto& tile : player.findAll<Tile>()) {
            if (tile->data().as<Collectible>()->kind_id() == kindId) return tile;
        }
        throw std::runtime_error("No tile for " + kindId);
    }

    int tabBadge(int tab) {
        // The cast is unchecked: it relies on the icon of each tab button being a badge.
        return std::static_pointer_cast<Badge>(player.find<TopButtons>()->getButtonByIndex(tab)->icon())->value();
    }

    Ptr<Texture> zoomedPicture() {
        const auto asset = player.find<CollectibleAsset>();
        // Makes sure that the picture found belongs to the zoomed card and not to one of the small
        // cards behind it.
        EXPECT_EQ(asset->parent(), player.find<CollectionDetailsItemHD>().get());
        return asset->texture();
    }

    // Taps the share button, and answers the text and the picture that reach the share sheet.
    std::pair<std::string, Bitmap> share(const std::string& shotName) {
        const RecordingExtension& sheet = player.device->recorder(extensionId::SHARE);
        // Counted before the tap, because a test may share twice and the earlier call must not end
        // the wait below.
        const size_t before = sheet.calls("showShare").size();
        player.tapPicture("header_share_btn");
        player.wait(1s);
        player.shot(shotName);
        player.waitUntil(
            "the share sheet", [&] { return sheet.calls("showShare").size() > before; }, 1100ms);
        // The views that were put together for the shared picture must be gone once the sheet has
        // been called.
        EXPECT_FALSE(player.find<GiftsOpeningRecapViewItem>());
        player.tap("OK");

        // The call's arguments are the text and then the picture as PNG bytes. Decoding them
        // proves that a real picture was handed over.
        const Json arguments = sheet.calls("showShare").back();
        const auto& png = arguments[1].get_binary();
        return {toText(arguments[0]), Bitmap::decode(std::string(png.begin(), png.end())).value()};
    }

    static std::string shareText(const std::string& key, const std::string& name) {
        return text::replaceFirst(L(key), "#name#", name) + " " + settings().landingPage + "/play/";
    }

    // The collector's share of the collection, as the player's language writes a percentage.
    static std::string collectorsShare() {
        // The 15 collectibles times 100, rounded down: out of 400 they would be 3.75 percent,
        // shown as 3. It has to be called after signing in, when the total is known.
        const int percent = 1500 / GameManager::totalCollectibles;
        // French puts a no-break space before the sign, so that it cannot wrap onto a line of its
        // own.
        return std::to_string(percent) + (LocalizationManager::localeID() == "fr_FR" ? "\u00a0%" : "%");
    }

    void expectTheShareAtHomeAndInTheCollection() {
        player.signInWith(collector());
        player.holdWonders();
        // The blank in front keeps a longer number from matching, such as 13% where 3% is
        // expected.
        EXPECT_TRUE(player.sees(" " + collectorsShare())) << "at home";
        openCollection();
        // Compares the whole label, so nothing else may stand beside the share here.
        EXPECT_EQ(player.waitForText(collectorsShare())->text(), collectorsShare());
    }
};

class CollectionInFrench : public Collection {
protected:
    // The inherited constructor takes the options; the language has to be chosen before the
    // journey starts.
    CollectionInFrench() : Collection({.french = true}) {}
};

TEST_F(Collection, TheShareShowsAtHomeAndInTheCollection) {
    expectTheShareAtHomeAndInTheCollection();
}

TEST_F(CollectionInFrench, TheShareIsWrittenWithABlankBeforeThePercentSign) {
    expectTheShareAtHomeAndInTheCollection();
}

TEST_F(Collection, TheThreeTabsShowWhatIsOwnedAndHintAtTheRest) {
    visit();
    player.shot("collection-gifts");
    EXPECT_TRUE(player.sees(fmt::format("15/{}", GameManager::totalCollectibles)));
    EXPECT_TRUE(player.sees(collectorsShare()));
    // A gift that the player does not own must not give away its name.
    EXPECT_FALSE(player.sees(gift("1003")->name));

    player.tap(*tileOf("1005"));
    player.expectScreen<LockHint>("collection-hint");
    EXPECT_TRUE(player.sees("2+"));
    // The hint closes by itself, and a tap on a locked tile must not open the family either.
    player.wait(3s);
    EXPECT_FALSE(player.sees("2+"));
    EXPECT_FALSE(player.find<CollectionDetailsScreen>());

    player.scroll(300);
    player.shot("collection-scrolled");
    const auto& grid = player.find<CollectionScreen>()->list();
    const double position = grid->verticalScrollPosition();
    // At the very top, the comparison below would hold even if the list had jumped back.
    ASSERT_GT(position, 0);
    // A change of the wonders refreshes the screen while the player is reading; the list has to
    // keep its place.
    WondersManager::wondersChange.dispatch();
    player.wait(100ms);
    EXPECT_EQ(grid->verticalScrollPosition(), position);

    player.tap(L("my_collection_4"));
    player.expectScreen<CollectionScreen>("collection-challenges");
    // The same list serves all three tabs, so changing the tab has to take it back to the top.
    EXPECT_EQ(grid->verticalScrollPosition(), 0);
    EXPECT_TRUE(player.sees(gift("2001")->name));

    player.tap(L("my_collection_5"));
    player.wait(100ms);
    // Wonder 3002 has not been caught, while 3001 has: one answers with a hint and the other shows
    // its name.
    player.tap(*tileOf("3002"));
    player.expectScreen<CollectionScreen>("collection-wonders");
    EXPECT_TRUE(player.sees(WondersManager::getWonderModelById("3001")->name));
    EXPECT_TRUE(player.sees(L("my_collection_6a")));
}

TEST_F(Collection, AFamilyShowsItsLuckOrTheLevelFromWhichItCounts) {
    visit();
    openFamily(gift("1002")->name);
    player.shot("family-complete-details");
    // The regular and its six variations.
    EXPECT_EQ(player.findAll<Card>().size(), 7u);
    EXPECT_TRUE(player.sees("+"));
    player.scrollTo(gift("1002f")->name);
    player.tapBack();

    // Scrolling has to wait until the details are gone, or it could act on the screen that is
    // leaving.
    player.waitForNo<CollectionDetailsScreen>();
    player.scrollTo(gift("1014")->name);
    openFamily(gift("1014")->name);
    // The player is at level 6 and this family's luck counts from level 10, so that level is shown
    // in place of the "+" seen for the complete family.
    EXPECT_TRUE(player.sees(L("asset_list_1") + " 10"));
    EXPECT_FALSE(player.sees("+"));

    // The second card is a variation not yet owned: it shows a hint and does not zoom.
    player.tap(*player.findAll<Card>()[1]);
    player.expectScreen<LockHint>("family-locked");
    EXPECT_FALSE(player.find<CollectionDetailsOverlay>());
}

TEST_F(Collection, ZoomingANewCardClearsItsBadgesAndItFliesBackToItsPlace) {
    player.signInWith(collector());
    // Badges are added between signing in and opening the collection, which reads them when it is
    // shown. Two gifts and one wonder give 2, 0 and 1.
    GiftsManager::addCollectibleToBadge(gift("1001a"));
    GiftsManager::addCollectibleToBadge(gift("1004"));
    GiftsManager::addCollectibleToBadge(WondersManager::getWonderModelById("3001"));
    openCollection();
    player.shot("collection-badges");
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::vector{tabBadge(0), tabBadge(1), tabBadge(2)}), (std::vector{2, 0, 1}));
    openFamily(gift("1001")->name);
    player.shot("family");

    // Cards follow the order of the letters after the regular, so index 1 is 1001a, one of the two
    // gifts with a badge.
    const auto card = player.findAll<Card>()[1];
    player.tap(*card);
    player.expectScreen<CollectionDetailsOverlay>("card-zooming", 400ms);
    player.expectScreen<CollectionDetailsOverlay>("card-zoomed", 2s);
    EXPECT_TRUE(player.sees(gift("1001a")->description));
    // This width belongs to the large picture, so it also shows that the download has replaced the
    // standard one.
    EXPECT_EQ(zoomedPicture()->width(), 400);
    // One fewer than the seven of the family: the zoomed card has left its place. Wonders stop
    // waiting to appear as long as it is open, and start again after it has closed.
    EXPECT_EQ(player.findAll<Card>().size(), 6u);
    EXPECT_FALSE(WondersManager::isWaiting());

    player.tap(player.center());
    player.waitForNo<CollectionDetailsOverlay>(1s);
    EXPECT_TRUE(card->showing());
    EXPECT_TRUE(WondersManager::isWaiting());
    player.scrollTo(gift("1001d")->name);
    player.tapBack();
    player.waitForNo<CollectionDetailsScreen>();
    // Seeing 1001a has cleared its badge only; the one for 1004 remains.
    EXPECT_EQ(tabBadge(0), 1);
}

TEST_F(Collection, AFailedDownloadKeepsTheStandardPicture) {
    visit();
    // Has to be in place before the family opens, so that no large picture can arrive first.
    player.network->inject("collectibles_HD", {.unreachable = true});
    openFamily(gift("1001")->name);
    player.tap(*player.findAll<Card>().front());
    // Kept for the comparison at the end, which checks that it is still the very same texture.
    const auto standard = zoomedPicture();
    // The listener must not fire for a failed download. ADD_FAILURE can be used here because it
    // records the failure without returning from the function.
    player.find<CollectionDetailsItemHD>()->hdComplete.add([] { ADD_FAILURE() << "It did not complete."; });
    player.wait(2s);
    // Without a request having been sent, the unchanged picture would prove nothing.
    EXPECT_FALSE(player.network->sent("collectibles_HD").empty());
    EXPECT_EQ(zoomedPicture(), standard);
}

TEST_F(Collection, AFamilyAndACardAreShared) {
    visit();
    openFamily(gift("1001")->name);
    const auto [familyText, familyPicture] = share("share-family");
    EXPECT_EQ(familyText, shareText("share_family", gift("1001")->name));
    EXPECT_EQ(familyPicture.width, sW() - byCs(40));
    // The mask drops the alpha channel, as the expected colour is given without one.
    EXPECT_TRUE(sameColor(familyPicture.pixel(0, 0) & 0xFFFFFF, 0x2D686E, 30));

    player.tap(*player.findAll<Card>()[1]);
    player.wait(1s);
    const auto [cardText, cardPicture] = share("share-card");
    EXPECT_EQ(cardText, shareText("share_item", gift("1001a")->name));
    EXPECT_EQ(cardPicture.height, byCs(400));
    // Sharing from a zoomed card must bring the player back to it, not close it.
    EXPECT_TRUE(player.find<CollectionDetailsOverlay>());
}

TEST_F(Collection, ThePhoenixesComeFirstAndCanBeShared) {
    auto save = collector();
    save.phoenix = 2;
    // The tip about phoenixes appears only while tips are open, unlike in the other tests.
    save.tipsClosed = false;
    visit(save);
    player.expectScreen<CollectionScreen>("collection-phoenix-tip", 1500ms);
    openFamily(L("phoenix_name_1"));
    EXPECT_TRUE(player.sees(L("phoenix_name_2")));
    // Phoenixes are not collected in copies, so no count is shown.
    EXPECT_FALSE(player.sees("x1"));
    // The save has two phoenixes, so the card at index 2 is the first locked one.
    player.tap(*player.findAll<Card>()[2]);
    player.expectScreen<LockHint>("family-phoenixes");
    EXPECT_TRUE(player.sees(L("my_collection_7b")));

    EXPECT_EQ(share("share-phoenix").first, shareText("share_family", L("phoenix_name_1")));

    player.tap(*player.findAll<Card>()[0]);
    player.expectScreen<CollectionDetailsOverlay>("phoenix-zoomed", 2s);
    EXPECT_TRUE(player.sees(L("phoenix_description_1")));
}

TEST_F(Collection, TheNextAccountSeesItsOwnCollection) {
    visit();
    // The tiles keep these wonders, which the logout replaces.
    player.tap(L("my_collection_5"));
    GameManager::logout();
    // Leaves time for frames to be drawn after the logout, when a tile that still used a replaced
    // wonder would cause trouble.
    player.wait(2s);
    player.useAccount("Bob Ray");
    visit({.received = {{"1003", 1}}, .tipsClosed = true});
    player.tap(L("my_collection_3"));
    EXPECT_TRUE(player.sees(gift("1003")->name));
    // The first account owned 1002 and the second does not, so its name would be left over from
    // before.
    EXPECT_FALSE(player.sees(gift("1002")->name));
}

TEST_F(Collection, AHintCountsLevelsOnThroughThePhoenixTiers) {
    // The gifts exist only after signing in; the test then changes one of them directly and opens
    // no screen.
    player.signIn();
    // The level at which the gift unlocks, the phoenix tier that it lies in, and the level shown within the tier.
    const struct {
        int levelMin;
        int tier;
        const char* shown;
    } cases[] = {{50, 0, "50+"}, {51, 1, "1+"}, {100, 1, "50+"}, {105, 2, "5+"}, {400, 7, "50+"}, {460, 7, "110+"}};
    // Fifty levels make a tier: 105 lies 5 levels into the second, after 50 regular levels and 50
    // of the first. The seventh tier is the last and goes on counting, so 460 is shown as 460 -
    // 350 = 110.
    for (const auto& [levelMin, tier, shown] : cases) {
        gift("1001f")->levelMin = levelMin;
        // The hint uses no-break spaces; replacing them lets the expected text be written plainly.
        const auto hint = text::replaceAll(LockHint::textFor(*gift("1001f")), "\u00a0", " ");
        const std::string phoenix = tier > 0 ? L("phoenix_name_" + std::to_string(tier)) + " " : "";
        // The ">" ends the markup before the text, so the match starts right there. For level 50
        // this also rules out a phoenix name in front of the level.
        EXPECT_TRUE(text::contains(hint, ">" + phoenix + L("gift_shop_6") + " " + shown)) << hint;
    }
}

}  // namespace
}  // namespace test
