/*
 * Stacks a face, two hands and a cap around a dial whose origin is the clock's centre. Everything
 * is built and set going in the constructor.
 */
#include "ui/animations/UpgradeClockAnimation.h"

#include <numbers>

#include "platform/display/RingPolygon.h"
#include "ui/utils/Views.h"

namespace ui {
namespace {

using std::numbers::pi;

constexpr double FACE_RADIUS = 170;
constexpr double HOLE_RADIUS = 10;  // Screen pixels.
// The face and the cap stand the same way.
constexpr double TURN = -1.1 * pi;

// Without a length, the hand has its picture's.
void addHand(Container& dial, double turns, std::optional<double> length = {}) {
    const auto hand = dial.add<Container>();
    const auto arrow = hand->addChild(Assets::get3ScaleImage("upgradeOverlayArrow"));
    if (length) arrow->setWidth(*length);
    arrow->setPivotY(arrow->height() / 2);
    // Turns the picture inside its holder, so that the holder's own rotation can run from 0.
    arrow->setRotation(-pi / 2);
    Tween::to(hand, 3, {prop::rotation(2 * pi * turns)}).ease(Ease::QuartInOut);
}

}  // namespace

UpgradeClockAnimation::UpgradeClockAnimation() {
    const double radius = byCs(FACE_RADIUS);
    setSize(2 * radius, 2 * radius);

    const auto dial = add<Container>();
    dial->setPosition(radius, radius);
    dial->add<RingPolygon>(radius, 10, HOLE_RADIUS)->setRotation(TURN);
    // 7.3 turns leave this hand 0.3 of a turn, or 108 degrees, past its start; the other makes one
    // turn and ends where it began.
    addHand(*dial, 7.3, byCs(130));
    addHand(*dial, 1);
    // Added last, to cover the point where the hands meet.
    const auto cap = dial->add<RingPolygon>(byCs(13), 80);
    cap->setColor(0x44CDA6);
    cap->setRotation(TURN);
}

}  // namespace ui
