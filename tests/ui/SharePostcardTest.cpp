/*
 * Checks how the cards on a share postcard are turned, by putting the postcard on the stage,
 * reading the rotations and taking it off again.
 */
#include <numbers>

#include "logic/managers/game/GiftsManager.h"
#include "logic/models/ItemPhoenixModel.h"
#include "support/ui/Journey.h"
#include "ui/controls/GiftsOpeningRecapViewItem.h"
#include "ui/utils/ScreenshotBuilder.h"

namespace test {
namespace {

using SharePostcard = Journey;

// The turns of the fan's cards, from left to right.
std::vector<double> fanOf(Player& player, const Ptr<Collectible>& model) {
    const auto postcard = player.stage->addChild(ScreenshotBuilder::getFamilyScreenshot(model));
    std::vector<double> turns;
    for (const auto& card : player.findAll<GiftsOpeningRecapViewItem>()) turns.push_back(card->parent()->rotation());
    // A postcard left on the stage would add its cards to the next count.
    postcard->removeFromParent(true);
    std::ranges::sort(turns);
    return turns;
}

TEST_F(SharePostcard, FansTheWholeFamilyAndThePhoenixAlone) {
    player.signInWith({.phoenix = 1, .received = {{"1001", 1}}});
    constexpr double span = 0.55 * std::numbers::pi;

    const auto family = fanOf(player, GiftsManager::getGiftById("1001a"));
    ASSERT_EQ(family.size(), 7U);
    for (size_t index = 0; index < family.size(); ++index) {
        // The span of 99 degrees is split into seven equal slots with a card in the middle of
        // each: the first turns by 99 * (0.5 / 7 - 0.5), about -42.4 degrees, the fourth by 0.
        EXPECT_NEAR(family[index], span * ((index + 0.5) / 7 - 0.5), 1e-9) << index;
    }
    EXPECT_NEAR(family[3], 0, 1e-9);

    const auto phoenix = fanOf(player, make<ItemPhoenixModel>("1"));
    ASSERT_EQ(phoenix.size(), 1U);
    EXPECT_NEAR(phoenix[0], 0, 1e-9);
}

}  // namespace
}  // namespace test
