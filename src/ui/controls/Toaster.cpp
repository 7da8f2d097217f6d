/*
 * Moves a message band in from above the screen and out again with two tweens, one for each
 * direction. show and onTap stop the tween that would work against them, and isDown tells show
 * whether a slide down is needed.
 */
#include "ui/controls/Toaster.h"

namespace ui {

void Toaster::init() {
    const auto skin = make<Quad>(1, byCs(HEIGHT), 0xE6E6E6);
    skin->setAlpha(0.97);
    button->setSkin(ButtonState::Up, skin);
    button->setLabelFormat(Assets::getLabelFactory(Fonts::AVENIR_MEDIUM, 28, 0x2D2D2D));
    button->setGap(byCs(16));
    button->setPadding(Padding::symmetric(byCs(16), 0));
    button->triggered.add(this, &Toaster::onTap);
    shadow->setAlpha(0.1);
    setVisible(false);
    // Display objects added later would cover the band, so it goes to the front in each frame
    // while visible.
    enterFrame.add(this, [this] {
        if (visible()) bringToFront(*this);
    });
}

void Toaster::setContent(const std::string& labelText, Ptr<DisplayObject> icon, Callback<> clickCallback) {
    tapAction = std::move(clickCallback);
    if (icon) scaleToFit(*icon, INFINITY, byCs(50));
    button->setLabel(labelText);
    button->setIcon(std::move(icon));
}

void Toaster::show(double delay, bool stayDown) {
    // draw puts the band above the screen, so a pending one must run before the slide and not in
    // the middle of it.
    validate();
    slideUp.kill();
    if (!isDown) goDown();
    if (!stayDown) goUp(delay);
}

void Toaster::goDown() {
    isDown = true;
    setVisible(true);
    setAlpha(1);
    slideDown = Tween::to(this, 0.5, {prop::y(0)}).ease(Ease::ExpoOut);
}

void Toaster::goUp(double delay) {
    slideUp.kill();
    slideUp = Tween::to(this, 0.2, {prop::y(-height() / 4), prop::alpha(0)}).delay(delay).ease(Ease::QuartIn);
    slideUp.onStart(this, [this] { isDown = false; });
    slideUp.onComplete(this, [this] { setVisible(false); });
}

void Toaster::onTap() {
    // A copy, since the callback may call setContent, which replaces tapAction.
    const Callback<> action = tapAction;
    action();
    slideDown.kill();
    goUp(0);
}

void Toaster::draw() {
    if (!isInvalid(Invalid::SIZE)) return;
    button->setSize(width(), height());
    shadow->setWidth(width());
    shadow->setY(height());
    setY(-height());
}

}  // namespace ui
