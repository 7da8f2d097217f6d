/*
 * Turns the owned and total counts into a ring, a percentage and a line of text. The constructor
 * builds the parts around the container's origin, and `draw` fills them and centres the whole
 * group, at first and after each change of the owned count.
 */
#include "ui/controls/CollectionProgressView.h"

#include <fmt/format.h>

#include <numbers>

#include "logic/managers/game/GameManager.h"
#include "logic/utils/StringUtil.h"
#include "platform/display/RingPolygon.h"
#include "ui/graphics/Circle.h"

namespace ui {
namespace {

constexpr double INNER_RADIUS = 45;
constexpr double RING_WIDTH = 10;

double outerRadius() {
    return byCs(INNER_RADIUS) + byCs(RING_WIDTH);
}

}  // namespace

CollectionProgressView::CollectionProgressView() {
    const auto track = addRing(Colors::WHITE);
    track->setAlpha(0.4);
    // The track is a full ring of its own beneath the coloured one, so it shows wherever that one
    // has not reached.
    track->setPercent(1);
    circle = addRing(0x00B5ED);
    container->add<RingPolygon>(byCs(INNER_RADIUS), 80)->setColor(0xE89D03);
    percentField = container->addChild(makeLabel("", Fonts::AVENIR_MEDIUM, 24));
    totalField = container->addChild(makeLabel("", Fonts::AVENIR_MEDIUM, 28));
    totalField->setX(roundHalfUp(outerRadius() / 2) + byCs(40));

    container->setY(byCs(30) + roundHalfUp(outerRadius() / 2));
    setHeight(outerRadius());
    setTouchable(false);
    invalidateOn(GameManager::totalCollectiblesOwnedChanged, Invalid::DATA);
}

Ptr<Circle> CollectionProgressView::addRing(uint32_t color) {
    auto ring = container->add<Circle>(byCs(INNER_RADIUS), byCs(RING_WIDTH), color);
    ring->setRotation(-std::numbers::pi / 2);
    return ring;
}

void CollectionProgressView::draw() {
    const int total = GameManager::totalCollectibles;
    // The owned count is capped at the total, which keeps the percentage within 100. The capped
    // value is also written back below, so drawing changes shared state.
    const int owned = std::min(total, GameManager::totalCollectiblesOwned());
    // The division rounds down, so 199 of 200 gives 99 and only a complete collection reaches 100.
    // A total of 0 gives 0 instead of dividing by it.
    const int percent = total > 0 ? 100 * owned / total : 0;
    GameManager::setTotalCollectiblesOwned(owned);

    // Even an empty collection shows a sliver: 0 percent draws the ring at 0.02 and the label from
    // 1.
    circle->setPercent(std::max(2, percent) / 100.0);
    percentField->setText(StringUtil::getPercentString(std::max(1, percent)));
    totalField->setText(fmt::format("{}: {}/{}", L("my_collection_2"), owned, total));
    centerOn(*percentField, 0, 0);
    centerY(*totalField, 0);
    // The group reaches from the ring's left edge to the end of the text, so this must follow the
    // new text. At width 400, radius 55 and a text ending at 255, x is 100 and both margins are
    // 45.
    container->setX(roundHalfUp((width() + outerRadius() - totalField->bounds().right()) / 2));
}

}  // namespace ui
