/*
 * Puts gift cards on a real stage and compares what they show with what the gift and the card's
 * options call for. One test reads each card as a line of text against a table of cases, then lays
 * the cards out for a shot. The other plays a won challenge and checks when it ends and where its
 * card lands. Both sign a player in before they ask the static GiftsManager for gifts.
 */
#include "logic/managers/app/LocalizationManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/WondersManager.h"
#include "logic/models/FriendModel.h"
#include "support/ui/Journey.h"
#include "ui/controls/GiftsOpeningRecapViewItem.h"
#include "ui/overlays/opening/ChallengeWonView.h"

namespace test {
namespace {

using CollectibleCard = Journey;

// The card's texts and the marks among its pictures, from the bottom up.
std::string readingOf(const DisplayObject& view) {
    // Each text ends in a semicolon, so a new rare card reads as its name, then "NEW;x1;".
    if (const auto* field = dynamic_cast<const TextField*>(&view)) return field->plainText() + ";";
    if (const auto* image = dynamic_cast<const Image*>(&view)) {
        return image->texture() == Assets::getTexture("CardNewBadge_" + LocalizationManager::localeID()) ? "NEW;" : "";
    }
    std::string reading;
    if (const auto* container = dynamic_cast<const Container*>(&view)) {
        // Depth first in child order, which is drawing order, so the result also pins what lies
        // above what.
        for (const auto& child : container->children()) reading += readingOf(*child);
    }
    return reading;
}

TEST_F(CollectibleCard, ShowsTheMarksThatItsModeAllows) {
    player.signInWith({});
    const auto mysterious = make<FriendModel>(Json{{"id", FriendModel::MYSTERIOUS_ID}});
    mysterious->isMysterious = true;
    const Ptr<Collectible> open = GiftsManager::getGiftById("1001");
    const Ptr<Collectible> rare = GiftsManager::getGiftById("1001f");
    const Ptr<Collectible> locked = GiftsManager::getGiftById("1010c");
    const Ptr<Collectible> challenge = GiftsManager::getGiftById("2001a");
    const std::string lock = L("unlocks_from") + " 6;";

    const struct {
        Ptr<Collectible> gift;
        CardOptions options;
        std::string marks;
    } cases[] = {
        {open, {}, ""},
        {rare, {.count = 1, .isNew = true}, "NEW;x1;"},
        {locked, {.count = 12}, lock + "x12;"},
        {locked, {.showIfLocked = false}, ""},
        {locked, {.isSocialImage = true}, ""},
        {challenge, {.sender = mysterious, .count = 3}, ""},
        {open, {.count = 1, .isNew = true, .fromWelcome = true}, ""},
        {rare, {.count = 2, .greydOut = true}, "x2;"},
    };
    player.stage->addChild(makeDimmer(0.9));
    const auto sheet = player.stage->add<Container>();
    for (const auto& [gift, options, marks] : cases) {
        const int index = sheet->numChildren();
        const auto card = sheet->add<GiftsOpeningRecapViewItem>(gift, options);
        // Three to a row: case 4 stands in column 1 of row 1, at 320, 440 in design pixels.
        card->setPosition(byCs(20 + index % 3 * 300), byCs(20 + index / 3 * 420));
        EXPECT_EQ(readingOf(*card), (options.greydOut ? "?" : gift->name) + ";" + marks) << "case " << index;
    }
    sheet->setScale(0.69);
    player.shot("cards");
}

TEST_F(CollectibleCard, OfAWonChallengeShowsForTwoSecondsAndFalls) {
    player.signInWith({});
    player.stage->addChild(makeDimmer(0.9));
    const auto view = player.stage->add<ChallengeWonView>(GiftsManager::challenges.front());
    int ends = 0;
    view->end.add(view, [&] { ++ends; });

    // The end must fall within the 20 ms after this point, and be reported once.
    player.wait(2280ms);
    EXPECT_EQ(ends, 0);
    player.wait(20ms);
    EXPECT_EQ(ends, 1);
    // Its top edge has passed the bottom of the stage, so no part of the card is left in view.
    EXPECT_GT(player.find<GiftsOpeningRecapViewItem>()->globalBounds().y, sH());
}

}  // namespace
}  // namespace test
