#pragma once

#include "support/ui/Player.h"

namespace test {

// The fixture of tests that play the game. A fixture made from it can hand it another device; for a restart, make a
// `Player` in a plain test.
//
//     TEST_F(Journey, AGiftToTheBotIsAnswered) {
//         player.signInWith({.luck = 500});
//         player.tap("Zorod");
//         player.expectScreen<GiftsScreen>("gift-shop");
//     }
class Journey : public testing::Test {
protected:
    explicit Journey(const Device& device = {}) : player(device) {}

    Player player;
};

// The fixture of tests that put single views on an empty stage, with the game's assets but no game running.
class ViewTest : public testing::Test, public Player {
protected:
    explicit ViewTest(const Device& device = {}) : Player(device) { loadAssets(); }
};

}  // namespace test
