/*
 * Sweeps a picture across a given width, again and again while it is on the stage. Each sweep
 * starts the next on completion, and leaving the stage kills the tweens, which ends the chain.
 */
#include "ui/controls/WelcomeButtonShine.h"

namespace ui {

namespace {

const char* pictureOf(int type) {
    if (type == WelcomeButtonShine::TYPE_WHITE) return "welcome_shine-btns-blue";
    return type == WelcomeButtonShine::TYPE_GREY ? "welcome_shine-btns-grey" : "welcome_shine-rows";
}

}  // namespace

WelcomeButtonShine::WelcomeButtonShine(int type, double width, double height)
    : light(addChild(Assets::getImage(pictureOf(type)))), sweptWidth(width) {
    light->setHeight(height);
    light->setAlpha(0);
    setTouchable(false);
}

void WelcomeButtonShine::init() {
    addedToStage.add(this, &WelcomeButtonShine::startSweep);
    removedFromStage.add(this, [this] { Tween::killAll(*light); });
}

void WelcomeButtonShine::startSweep() {
    Tween::killAll(*light);
    light->setX(-light->width());
    Tween::to(light, 1, {prop::x(sweptWidth)})
        .delay(2)
        .ease(Ease::Linear)
        .onComplete(this, &WelcomeButtonShine::startSweep);
    fadeIn(*light, 0.1).delay(2);
    // The light waits 2 seconds, crosses from 2 to 3, and fades in and out within the first and
    // last tenth of that second.
    fadeOut(*light, 0.1).delay(2.9);
}

}  // namespace ui
