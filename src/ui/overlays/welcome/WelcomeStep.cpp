/*
 * Supplies the tools that the tutorial's steps are built from: centred texts and buttons,
 * entrances, shines, bursts and the markup of the word for luck. A step makes its texts, puts them
 * in place, and then calls `rise`, `grow` or `pop`. That order matters, because these move the
 * pivot to the centre of wherever the object stands, and animate towards that place. Stage sizes
 * and the footer are read once, in the constructor.
 */
#include "ui/overlays/welcome/WelcomeStep.h"

#include "platform/core/EventLoop.h"
#include "platform/core/Text.h"
#include "ui/ViewController.h"
#include "ui/animations/Burst.h"
#include "ui/controls/WelcomeButton.h"
#include "ui/controls/WelcomeButtonShine.h"
#include "ui/controls/WelcomeFooter.h"
#include "ui/screens/WelcomeScreen.h"

namespace ui {

namespace {

// Moves the pivot to the object's centre, and leaves the object where it is.
void pivotOnCenter(DisplayObject& object) {
    validateIfControl(object);
    // The centre is read before the pivot moves, and then becomes the position. An object 40 wide
    // at x 100 has its centre at 120; with the pivot at 20 and x at 120, its left edge is still at
    // 100.
    const Point center = object.bounds().center();
    object.alignPivot();
    object.setPosition(center);
}

void layShineOn(DisplayObject& object, int type) {
    if (!object.parent()) return;
    const auto shine = object.parent()->add<WelcomeButtonShine>(type, object.width(), object.height());
    shine->setAlpha(0.5);
    // The shine is a sibling of the object, so it is laid at the object's top left corner: x 300
    // with a pivot of 200 gives 100.
    shine->setPosition(object.x() - object.pivotX(), object.y() - object.pivotY());
    object.removedFromStage.addOnce(shine, [self = shine.get()] { self->removeFromParent(true); });
}

std::string highlighted(const std::string& word) {
    return styled(word, Colors::GREEN, Fonts::AVENIR_BLACK);
}

}  // namespace

// Texts keep 30 design pixels free on each side, but are at least 500 wide, so on a stage narrower
// than 560 those margins shrink.
WelcomeStep::WelcomeStep(int transitionType)
    : transitionType(transitionType),
      stageWidth(ViewController::appWidth()),
      stageHeight(ViewController::appHeight()),
      fieldsWidth(std::max(byCs(500), stageWidth - byCs(60))),
      footer(WelcomeScreen::footer.lock()) {
    setSize(stageWidth, stageHeight);
}

void WelcomeStep::addShineOn(const Ptr<DisplayObject>& object, int type, std::optional<Millis> delay) {
    if (!delay) return layShineOn(*object, type);
    loop().after(*delay, {object, [target = object.get(), type] { layShineOn(*target, type); }});
}

void WelcomeStep::touchableFrom(const Tween& entrance, const Ptr<DisplayObject>& control) {
    control->setTouchable(false);
    entrance.onStart(control, [target = control.get()] { target->setTouchable(true); });
}

// Ends at scale 1 whatever the scale was before, so it suits objects that rest at full size.
void WelcomeStep::bounce(const Ptr<DisplayObject>& object) {
    object->setScale(1.08);
    Tween::to(object, 0.5, {prop::scale(1)}).ease(Ease::ExpoOut);
}

void WelcomeStep::pop(const Ptr<DisplayObject>& object, Millis delay) {
    pivotOnCenter(*object);
    const Tween spring = Tween::from(object, 0.5, {prop::scale(0.8), prop::alpha(0)});
    touchableFrom(spring.delay(inSeconds(delay)).ease(Ease::BackOut), object);
}

void WelcomeStep::fadeIn(DisplayObject& object, Millis delay) {
    ui::fadeIn(object, 0.8).delay(inSeconds(delay));
}

void WelcomeStep::rise(const Ptr<DisplayObject>& text, double delay) const {
    pivotOnCenter(*text);
    Tween::from(text, 0.85, {prop::scale(0.5), prop::alpha(0), prop::y(stageHeight - byCs(400))})
        .delay(delay)
        .ease(Ease::QuartOut);
}

void WelcomeStep::grow(const Ptr<DisplayObject>& text, double delay) {
    pivotOnCenter(*text);
    Tween::from(text, 0.5, {prop::scale(0.5), prop::alpha(0)}).delay(delay).ease(Ease::QuartOut);
}

void WelcomeStep::burstAway(DisplayObject& object) {
    // The burst goes in first, while the object still has a parent to ask. The object must be in a
    // container when this is called.
    object.parent()->add<Burst>()->setPosition(object.position());
    object.removeFromParent();
}

std::string WelcomeStep::luckGreenHtmlString() {
    return highlighted(L("luck"));
}

std::string WelcomeStep::capitalLuckGreenHtmlString() {
    const std::string word = L("luck");
    return highlighted(text::toUpper(text::substring(word, 0, 1)) + text::substring(word, 1));
}

// Without a second id the result ends on the word itself, with no blank, so a caller can put a
// full stop right after it.
std::string WelcomeStep::aroundLuck(const std::string& beforeId, const std::string& afterId) {
    return L(beforeId) + " " + luckGreenHtmlString() + (afterId.empty() ? "" : " " + L(afterId));
}

Ptr<Label> WelcomeStep::makeHeadline(const std::string& markup, double size, uint32_t color) const {
    auto headline = makeRichLabel(markup, Fonts::KLINIC_BOOK, size, color);
    headline->setWidth(fieldsWidth);
    headline->setTouchable(false);
    centerX(*headline, stageWidth / 2);
    return headline;
}

Ptr<Label> WelcomeStep::makeBody(const std::string& markup, double inset) const {
    auto body = makeRichLabel(markup, Fonts::AVENIR_MEDIUM, 32, Colors::GREY_LIGHT);
    body->setWidth(fieldsWidth - byCs(inset));
    body->setTouchable(false);
    centerX(*body, stageWidth / 2);
    return body;
}

Ptr<WelcomeButton> WelcomeStep::makeButton(const std::string& markup, double width) const {
    auto button = make<WelcomeButton>(markup);
    button->setSize(byCs(width), byCs(88));
    centerX(*button, stageWidth / 2);
    return button;
}

// The block's height is read once, so its content must be in place before. On a stage 960 high, a
// block of 300 with 50 added goes to 480 - 300 + 50 = 230; one of 600 would go to -70, and is held
// at 70 (at one screen pixel per design pixel).
void WelcomeStep::placeAboveMiddle(Container& block, double lowerBy) const {
    block.setY(roundHalfUp(std::max(byCs(70), stageHeight / 2 - block.height() + byCs(lowerBy))));
}

}  // namespace ui
