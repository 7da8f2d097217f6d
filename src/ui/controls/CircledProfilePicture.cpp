#include "ui/controls/CircledProfilePicture.h"

#include <numbers>

#include "ui/utils/Metrics.h"

namespace ui {

namespace {

constexpr int RING_WIDTH = 10;
constexpr int WIDENED_RING_WIDTH = 18;

}  // namespace

CircledProfilePicture::CircledProfilePicture(Ptr<PlayerModel> player, uint32_t circleColor, int size,
                                             Callback<> onLoadComplete, Callback<> onLoadNotComplete)
    : CircleProfilePicture(std::move(player), size, std::move(onLoadComplete), std::move(onLoadNotComplete)),
      circle(make<Circle>(width() / 2 - byCs(RING_WIDTH), byCs(RING_WIDTH), circleColor)) {
    circle->setRotation(-std::numbers::pi / 2);
    circle->setPosition(width() / 2, height() / 2);
    // Between the disc and the picture.
    addChildAt(circle, 1);
}

void CircledProfilePicture::animateCircle(double value, double time, double delay, Callback<> completeCallback) {
    _percent = value;
    if (time == 0) return circle->setPercent(value);

    // The tween reads its start values as it starts, so the widening is a step of its own just before.
    if (withSliceWidthAnimation) Tween::to(circle, 0, {Circle::toSliceWidth(byCs(WIDENED_RING_WIDTH))}).delay(delay);
    Tween::to(circle, time, {Circle::toPercent(value), Circle::toSliceWidth(byCs(RING_WIDTH))})
        .delay(delay)
        .ease(Ease::SineInOut)
        .onComplete(std::move(completeCallback));
}

void CircledProfilePicture::setPercent(double value) {
    Tween::killAll(*circle);
    circle->setSliceWidth(byCs(RING_WIDTH));
    circle->setPercent(_percent = value);
}

}  // namespace ui
