#include "ui/utils/Views.h"

#include <cmath>

#include "logic/managers/app/SfxManager.h"
#include "platform/controls/Scroller.h"

namespace ui {

namespace {

Rect currentBounds(DisplayObject& object) {
    validateIfControl(object);
    return object.bounds();
}

// Puts the point that lies at that share of the object's width, or height, on a line.
void alignX(DisplayObject& object, double share, double x) {
    const Rect bounds = currentBounds(object);
    object.setX(roundHalfUp(x - bounds.width * share) + object.x() - bounds.x);
}

void alignY(DisplayObject& object, double share, double y) {
    const Rect bounds = currentBounds(object);
    object.setY(roundHalfUp(y - bounds.height * share) + object.y() - bounds.y);
}

}  // namespace

Ptr<Label> makeLabel(const std::string& text, const std::string& font, double size, uint32_t color, Align align,
                     double leading) {
    return Assets::getLabelFactory(font, size, color, align, leading)(text);
}

Ptr<Label> makeRichLabel(const std::string& markup, const std::string& font, double size, uint32_t color, Align align,
                         double leading) {
    auto label = makeLabel("", font, size, color, align, leading);
    label->setMarkup(markup);
    return label;
}

std::string styled(const std::string& markup, uint32_t color, const std::string& font) {
    const std::string face = font.empty() ? "" : fmt::format(" face=\"{}\"", font);
    return fmt::format("<font{} color=\"#{:06x}\">{}</font>", face, color, markup);
}

// The sizes are the label's own and each a point below it, down to the first at or below 1, which is kept though it
// may overflow. A text narrows with its size, so the first that fits is found by halving.
void shrinkToWidth(TextField& label, double maxWidth) {
    const double size = label.format().size;
    const auto tooWideAt = [&](double steps) {
        label.setFontSize(size - steps);
        return label.textWidth() > maxWidth;
    };
    if (!(size > 1) || !std::isfinite(size) || !tooWideAt(0)) return;
    double fitting = std::ceil(size - 1);
    for (double tooWide = 0; tooWide + 1 < fitting;) {
        const double tried = std::floor((tooWide + fitting) / 2);
        if (tooWideAt(tried)) {
            tooWide = tried;
        } else {
            fitting = tried;
        }
    }
    label.setFontSize(size - fitting);
}

Ptr<Image> makeCenteredImage(const std::string& name) {
    auto image = Assets::getImage(name);
    if (image) image->alignPivot();
    return image;
}

Ptr<Button> makeImageButton(const std::string& name, double minTouchSide) {
    auto button = make<Button>(Assets::getImage(name));
    button->setMinTouchSize(byCs(minTouchSide), byCs(minTouchSide));
    return button;
}

Ptr<Button> makeTintedButton(const std::string& name, uint32_t color, uint32_t pressedColor) {
    const auto tinted = [&name](uint32_t tint) {
        auto skin = Assets::get3ScaleImage(name);
        skin->setColor(tint);
        return skin;
    };
    return make<Button>(tinted(color), tinted(pressedColor));
}

Ptr<Button> makeCloseButton() {
    return makeImageButton("tips_close", 170);
}

Ptr<Button> makeTapCatcher() {
    auto catcher = make<Button>();
    catcher->setSize(sW(), sH());
    return catcher;
}

Ptr<Quad> makeDimmer(double alpha) {
    auto dimmer = make<Quad>(sW(), sH(), Colors::BLACK);
    dimmer->setAlpha(alpha);
    return dimmer;
}

ScrollBar makeScrollBar(double paddingTop, double paddingBottom) {
    return {.thumb = Assets::get3ScaleImage("vertical-scroll-bar-thumb-skin"),
            .minLength = byCs(40),
            .padding = {.top = byCs(paddingTop), .right = byCs(4), .bottom = byCs(paddingBottom)}};
}

void playTapSound() {
    SfxManager::play("BUTTON_TAP");
}

void centerX(DisplayObject& object, double x) {
    alignX(object, 0.5, x);
}

void centerY(DisplayObject& object, double y) {
    alignY(object, 0.5, y);
}

void centerOn(DisplayObject& object, double x, double y) {
    centerX(object, x);
    centerY(object, y);
}

void alignRight(DisplayObject& object, double right) {
    alignX(object, 1, right);
}

void alignBottom(DisplayObject& object, double bottom) {
    alignY(object, 1, bottom);
}

void placeBelow(DisplayObject& object, DisplayObject& above, double gap) {
    alignY(object, 0, currentBounds(above).bottom() + gap);
}

void placeRightOf(DisplayObject& object, DisplayObject& left, double gap) {
    alignX(object, 0, currentBounds(left).right() + gap);
}

void scaleToFit(DisplayObject& object, double width, double height) {
    validateIfControl(object);
    const Rect natural = object.localBounds();
    if (!natural.empty()) object.setScale(std::min(width / natural.width, height / natural.height));
}

void coverWithMargin(DisplayObject& background, double width, double height) {
    background.setSize(width + byCs(10), height + byCs(10));
}

void bringToFront(DisplayObject& object) {
    Container* parent = object.parent();
    if (parent && parent->children().back().get() != &object) parent->addChild(shared(&object));
}

Tween fadeIn(DisplayObject& object, double seconds) {
    object.setAlpha(0);
    return Tween::to(&object, seconds, {prop::alpha(1)});
}

Tween fadeOut(DisplayObject& object, double seconds) {
    return Tween::to(&object, seconds, {prop::alpha(0)});
}

Tween fadeOutAndRemove(DisplayObject& object, double seconds) {
    object.setTouchable(false);
    return fadeOut(object, seconds).onComplete(&object, [&object] { object.removeFromParent(true); });
}

void riseIn(DisplayObject& object, double delay) {
    Tween::from(&object, 0.5, {prop::y(object.y() + byCs(30)), prop::alpha(0)}).delay(delay).ease(Ease::ExpoOut);
}

}  // namespace ui
