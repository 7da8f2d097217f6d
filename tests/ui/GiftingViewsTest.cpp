/*
 * Tests the parts of the gifting screens on their own, without a signed-in player: the grouping of
 * the shop's gifts, the recipient's picture, the friends list and its rows, and the header that
 * recommends a group. Models are made by hand and given to a view or to GiftShopGroups, and the
 * tests read back groups, texts, pictures and bounds. Since the suite can run in French, the table
 * of English outlines is translated before it is compared.
 */
#include "logic/models/FriendModel.h"
#include "logic/models/ItemModel.h"
#include "platform/core/Text.h"
#include "platform/display/text/TextLayout.h"
#include "support/ui/Journey.h"
#include "ui/controls/FriendsList.h"
#include "ui/controls/GiftingSteps.h"
#include "ui/controls/SearchBar.h"
#include "ui/controls/SmartMatchButton.h"
#include "ui/renderers/FriendListItemRenderer.h"
#include "ui/renderers/GiftsListHeaderRenderer.h"
#include "ui/screens/GiftShopGroups.h"

namespace test {
namespace {

using GiftingViews = ViewTest;

class GiftingViewsInFrench : public ViewTest {
protected:
    GiftingViewsInFrench() : ViewTest({.french = true}) {}
};

class FriendAtLevel : public FriendModel {
public:
    explicit FriendAtLevel(int level, const std::string& id = "7")
        : FriendModel(playerRecord(id, "Bob", "Martin")), level(level) {}
    int levelInt() const override { return level; }

private:
    int level;
};

// Each group as its title, its size and a star if it is recommended.
std::string outline(const GiftShopGroups& shop) {
    // Gives, for example, "Level 1 x2*; From Level 2 x1; ". The header must hold a
    // GiftGroupHeading, as its record is dereferenced at once.
    std::string text;
    for (const auto& [header, children] : shop.groups) {
        const auto& heading = *header.record<GiftGroupHeading>();
        text += heading.title + " x" + std::to_string(children.size()) + (heading.recommended ? "*; " : "; ");
    }
    return text;
}

// An outline written in English, as the shop titles its groups in the player's language.
std::string inPlayersLanguage(const std::string& outline) {
    if (LocalizationManager::localeID() != "fr_FR") return outline;
    // The longer phrase goes first. The other way round, "From Level 6" would turn into "From
    // Niveau 6" and no longer be found.
    return text::replaceAll(text::replaceAll(outline, "From Level", "Dès le niveau"), "Level", "Niveau");
}

std::vector<Ptr<GiftModel>> giftsAtLevels(std::initializer_list<int> levels) {
    std::vector<Ptr<GiftModel>> gifts;
    for (const int level : levels) {
        gifts.push_back(make<ItemModel>(Json::object()));
        gifts.back()->levelMin = level;
    }
    return gifts;
}

TEST_F(GiftingViews, TheShopEndsWithOneLockedGiftAndRecommendsByTheFriendsLevel) {
    // Seven gifts at four levels. At level 4 the player has five of them open, and of the two at
    // level 6 a single one is kept as the locked group.
    const auto gifts = giftsAtLevels({1, 1, 2, 4, 4, 6, 6});
    // The star goes to the highest open group that is not above the friend's level: for player 4
    // and friend 3 that is level 2. The offset is where that group starts: 390 past the two gifts
    // of level 1, and 210 more past the single one of level 2 makes 600. In the last case no gift
    // is locked, and there is neither star nor offset.
    const struct {
        int player;
        int other;
        const char* outline;
        std::optional<double> offset;
    } cases[] = {
        {1, 1, "Level 1 x2*; From Level 2 x1; ", 0},
        {4, 7, "Level 1 x2; Level 2 x1; Level 4 x2*; From Level 6 x1; ", 600},
        {4, 2, "Level 1 x2; Level 2 x1*; Level 4 x2; From Level 6 x1; ", 390},
        {4, 3, "Level 1 x2; Level 2 x1*; Level 4 x2; From Level 6 x1; ", 390},
        {3, 9, "Level 1 x2; Level 2 x1*; From Level 4 x1; ", 390},
        {9, 8, "Level 1 x2; Level 2 x1; Level 4 x2; Level 6 x2; ", {}},
    };
    for (const auto& each : cases) {
        const GiftShopGroups shop(gifts, each.player, make<FriendAtLevel>(each.other));
        EXPECT_EQ(outline(shop), inPlayersLanguage(each.outline));
        EXPECT_EQ(shop.recommendedOffset, each.offset) << each.outline;
    }
    EXPECT_FALSE(GiftShopGroups(gifts, 4).recommendedOffset);
}

TEST_F(GiftingViewsInFrench, TheLockedGroupIsTitledAsOnePhrase) {
    // Spelled out in French here, so the check does not lean on the helper's translation.
    EXPECT_EQ(outline(GiftShopGroups(giftsAtLevels({1, 1, 3}), 1)), "Niveau 1 x2; Dès le niveau 3 x1; ");
}

TEST_F(GiftingViews, ALateDownloadDoesNotShowTheFormerFriendAsRecipient) {
    const auto slow = make<FriendAtLevel>(1, "100");
    const auto quick = make<FriendAtLevel>(1, "200");
    slow->picture_url = quick->picture_url = settings().assetHost + "/images/fb_silhouette.png";
    const auto quicksFace = solidTexture(20, 40, 0xFF00FF00);
    // The quick friend's picture is in the store already, while the slow one's must be fetched and
    // arrives after the slot has moved on.
    Assets::addTexture(Assets::profilePictureName("200"), quicksFace);
    const auto steps = stage->add<GiftingSteps>();

    steps->displayFriend(slow);
    steps->displayFriend(quick);
    waitUntil("the download", [] { return Assets::getTexture(Assets::profilePictureName("100")) != nullptr; });

    const auto shown = std::dynamic_pointer_cast<Image>(find<GiftingStepSlot>()->picture());
    EXPECT_EQ(shown->texture(), quicksFace);
    // The 20 x 40 picture grows until its narrow side fills 71; fitted in whole it would be 35.5
    // wide.
    EXPECT_DOUBLE_EQ(shown->width(), 71) << "A tall picture covers the circle";
}

TEST_F(GiftingViews, MoreThanTwentyRowsBringTheSearch) {
    const auto list = make<FriendsList>();
    const auto firstRowOf = [&](size_t friends, bool withSmartMatch) {
        list->withSmartMatchButton = withSmartMatch;
        // One friend repeated is enough, as the number of rows decides. The smart match button
        // counts as a row: 19 friends with it make 20, and 20 make 21.
        list->setData({{.children = FriendList(friends, make<FriendAtLevel>(1))}});
        return list->groups().front().children.front().text();
    };
    EXPECT_EQ(firstRowOf(20, false), "");
    EXPECT_EQ(firstRowOf(21, false), "searchBarButton");
    EXPECT_EQ(firstRowOf(19, true), "smartMatchButton");
    EXPECT_EQ(firstRowOf(20, true), "searchBarButton");
}

TEST_F(GiftingViews, ARecycledFriendRowShowsOnlyItsNewItem) {
    const auto bob = make<FriendAtLevel>(3);
    const auto row = stage->add<FriendListItemRenderer>();
    row->setWidth(sW());
    // Bob comes after either button, so leftovers of each would show on his row.
    for (const ListItem& item : std::vector<ListItem>{"searchBarButton", bob, "smartMatchButton", bob}) {
        row->setData(item);
        runFrames();
        EXPECT_EQ(find<SearchBar>() != nullptr, item == "searchBarButton");
        EXPECT_EQ(find<SmartMatchButton>() != nullptr, item == "smartMatchButton");
        EXPECT_EQ(sees("Bob Martin"), item == bob);
    }

    // Markup in a name has to appear as typed, and the row learns of the new name through the
    // signal.
    bob->firstname = "<b>Rob";
    bob->change.dispatch();
    runFrames();
    EXPECT_TRUE(sees("<b>Rob Martin"));
}

// Whether a field shows the whole text, or a start of it followed by "...".
testing::AssertionResult showsWholeOrCut(const TextField& field, const std::string& whole) {
    const std::string& shown = field.text();
    // Drops the last three characters, which are the dots if the text was cut. The min() keeps a
    // text of under three from wrapping the unsigned length.
    const std::string kept = shown.substr(0, shown.size() - std::min<size_t>(shown.size(), 3));
    if (shown == whole || (shown.ends_with("...") && whole.starts_with(kept))) return testing::AssertionSuccess();
    return testing::AssertionFailure() << shown.substr(0, 80);
}

TEST_F(GiftingViews, ANameTooWideForItsRowIsCutBeforeWhatStandsBesideIt) {
    const std::string endless(1'000'000, 'W');
    // Whether the header holds the middle one whole depends on the language and the screen; the row holds it at a
    // smaller size.
    const struct {
        std::string firstname;
        std::optional<bool> wholeInHeader;
        bool wholeInRow;
    } cases[] = {{"Bob", true, true}, {"Wolfgang Amadeus Theophilus", {}, true}, {endless, false, false}};
    const auto chevronTexture = Assets::getTexture("chevron_green");
    std::optional<double> recommendationEnd;
    for (const auto& [firstname, wholeInHeader, wholeInRow] : cases) {
        const auto bob = make<FriendAtLevel>(12);
        bob->firstname = firstname;
        const TextLayout::Tally before = TextLayout::tally();

        const auto header = stage->add<GiftsListHeaderRenderer>();
        header->setWidth(sW());
        header->setData(ListItem::ofRecord(GiftGroupHeading{"Level 10", true, bob}));
        const auto row = stage->add<FriendListItemRenderer>();
        row->setWidth(sW());
        row->setY(header->height());
        row->setData(bob);
        runFrames();
        EXPECT_LT(TextLayout::tally().characters - before.characters, 10'000) << "It lays out only what can show";

        const std::string recommended = L("reco_for") + " " + firstname;
        const auto recommendation = findText(L("reco_for"));
        EXPECT_TRUE(showsWholeOrCut(*recommendation, recommended));
        EXPECT_GE(recommendation->globalBounds().x, findText("Level 10")->globalBounds().right());
        // Bob, the first pass, sets the end; the longer names must keep to it, so they can grow
        // only leftwards.
        if (!recommendationEnd) recommendationEnd = recommendation->globalBounds().right();
        EXPECT_EQ(recommendation->globalBounds().right(), recommendationEnd) << "Its right end stays";

        const auto texts = findAll<TextField>();
        const auto name = std::ranges::find_if(texts, [&](const auto& field) {
            // Matched by the first three letters, as the rest may be cut off.
            return row->contains(*field) && field->text().starts_with(firstname.substr(0, 3));
        });
        ASSERT_NE(name, texts.end());
        EXPECT_TRUE(showsWholeOrCut(**name, bob->displayName()));
        const auto images = findAll<Image>();
        const auto chevron = std::ranges::find_if(
            images, [&](const auto& image) { return image->texture() == chevronTexture && row->contains(*image); });
        ASSERT_NE(chevron, images.end());
        EXPECT_LE((*name)->globalBounds().right(), (*chevron)->globalBounds().x);

        if (wholeInHeader) {
            EXPECT_EQ(recommendation->text() == recommended, *wholeInHeader);
        }
        EXPECT_EQ((*name)->text() == bob->displayName(), wholeInRow);
        // Both must go, or the next pass would find these texts and pictures among its own.
        header->removeFromParent();
        row->removeFromParent();
    }
}

}  // namespace
}  // namespace test
