/*
 * Reports the start of a touch, mirrors the picture to match its travel and shakes it on request.
 * Mirroring acts on the holder and shaking on the image inside it, so neither disturbs the
 * position, scale or rotation that a pattern animates on the graphic itself.
 */
#include "ui/overlays/wonders/WonderGraphic.h"

#include "platform/core/Random.h"
#include "platform/core/Seconds.h"
#include "platform/display/Touch.h"

namespace ui {

// The holder is declared before the image, so it already exists when the image is added to it
// here.
WonderGraphic::WonderGraphic(Ptr<DisplayObject> picture, std::string interaction_id)
    : interaction_id(std::move(interaction_id)), image(holder->addChild(std::move(picture))) {
    // Faces left until it moves; one that never turns keeps facing left.
    holder->setScaleX(-1);
    centerImage();
}

void WonderGraphic::init() {
    touched.add(this, [this](const Touch& touch) {
        if (touch.began()) catched.dispatch(touch.position);
    });
    enterFrame.add(this, &WonderGraphic::faceTravel);
    shakeTimer.tick.add(this, &WonderGraphic::shake);
    shakeTimer.complete.add(this, &WonderGraphic::centerImage);
}

void WonderGraphic::faceTravel() {
    // A graphic that still waits, hidden, has not been put in its place yet.
    if (!autoScaleX || !visible()) return;
    // The first visible frame only records x. After that, going from 100 to 104 faces right, going
    // back faces left, and standing still keeps the last side.
    if (lastX && x() != *lastX) holder->setScaleX(x() > *lastX ? 1 : -1);
    lastX = x();
}

void WonderGraphic::vibrate(double duration, double amount) {
    // Half a second at 20 ms makes 25 ticks. Less than one interval makes none, and the call is
    // ignored.
    const auto ticks = static_cast<int>(toMillis(duration) / shakeTimer.interval());
    if (ticks <= 0) return;
    shakeAmount = amount;
    shakeTimer.setRepeatCount(ticks);
    shakeTimer.restart();
}

void WonderGraphic::shake() {
    const double step = randomBetween(shakeAmount / 2, shakeAmount);
    // The steps alternate in direction but differ in size, so the picture drifts until
    // centerImage() puts it back after the last tick.
    image->setX(image->x() + (shakeTimer.currentCount() % 2 == 0 ? step : -step));
}

void WonderGraphic::centerImage() {
    image->setPosition(-image->width() / 2, -image->height() / 2);
}

}  // namespace ui
