/*
 * Finds a wonder's picture by asking what a touch would hit, and taps it until the wonder reports
 * its end. The position is taken anew for each tap.
 */
#include "support/ui/Catching.h"

#include "ui/overlays/wonders/Wonder.h"
#include "ui/overlays/wonders/WonderGraphic.h"

namespace test {

bool hitsWonder(Player& player, Point point) {
    if (!Rect{0, 0, sW(), sH()}.contains(point)) return false;
    // The touched object may lie inside the graphic, so its ancestors are searched too.
    for (const DisplayObject* hit = player.objectAt(point); hit; hit = hit->parent()) {
        if (dynamic_cast<const WonderGraphic*>(hit)) return true;
    }
    return false;
}

std::optional<Point> wonderInReach(Player& player) {
    const auto graphic = player.find<WonderGraphic>();
    if (!graphic || !hitsWonder(player, graphic->localToGlobal())) return std::nullopt;
    return graphic->localToGlobal();
}

void touchWonder(Player& player) {
    player.waitUntil("a wonder to come within reach", [&] { return wonderInReach(player).has_value(); });
    player.tap(*wonderInReach(player));
}

void catchWonder(Player& player) {
    const auto listener = make<Object>();
    std::optional<bool> caught;
    player.waitFor<Wonder>()->sEnded->add(listener, [&](bool result) { caught = result; });
    while (!caught) touchWonder(player);
    // The signal also fires for a wonder that got away; the loop ends then as well, and this fails
    // the test.
    EXPECT_TRUE(*caught);
}

}  // namespace test
