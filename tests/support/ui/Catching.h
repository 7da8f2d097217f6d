#pragma once

#include "support/ui/Player.h"

namespace test {

// Whether a touch at that point would land on a wonder's picture.
bool hitsWonder(Player& player, Point point);

// The middle of the wonder's picture, while that is on screen and takes touches.
std::optional<Point> wonderInReach(Player& player);

// Waits for a wonder to come within reach, and taps it once.
void touchWonder(Player& player);

// Taps the next wonder until it is caught.
void catchWonder(Player& player);

}  // namespace test
