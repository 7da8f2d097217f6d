#pragma once

#include "support/ui/Player.h"

namespace test {

// The fixture of tests that play the game. For another device, or a restart, make a `Player` in a plain test.
//
//     TEST_F(Journey, AGiftToTheBotIsAnswered) {
//         player.signInWith({.luck = 500});
//         player.tap("Zorod");
//         player.expectScreen<GiftsScreen>("gift-shop");
//     }
class Journey : public testing::Test {
protected:
    Player player;
};

// The fixture of tests that put single views on an empty stage, with the game's assets but no game running.
class ViewTest : public testing::Test, public Player {
protected:
    ViewTest() { loadAssets(); }
};

}  // namespace test
