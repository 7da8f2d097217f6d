/*
 * Ties the picture, the top buttons and the tip to the scroll position of one list. Each scroll
 * event goes through `currentLine`, which gives the y of the picture's lower edge; the picture is
 * clipped there, and a subclass centres its buttons on the same line. A tip gets its room from the
 * top padding of the list's layout, so showing or closing one changes that padding along with the
 * card. The card's own alpha serves its closing, while its container's alpha serves the fading by
 * scroll.
 */
#include "ui/screens/RetractableScreen.h"

#include "logic/AppConstants.h"
#include "logic/managers/game/GameManager.h"
#include "ui/controls/Footer.h"
#include "ui/controls/ScreenTip.h"
#include "ui/controls/TopButtons.h"

namespace ui {

namespace {

// In screen pixels, whatever the content scale.
constexpr double SCROLL_THAT_HIDES_TIP = 150;

double roomForPicture() {
    return byCs(AppConstants::RECTRACTABLE_SCREEN_PADDING);
}

// A value for the list's top padding, like the one above; the card takes 260 design pixels more.
double roomForPictureAndTip() {
    return roomForPicture() + byCs(260);
}

Ptr<Image> makeBackground(const std::string& backgroundId) {
    auto picture = Assets::getImage(Assets::backgroundName(backgroundId));
    // An empty image stands in for a picture that is not found, since the constructor goes on to
    // measure it.
    if (!picture) picture = make<Image>();
    picture->setScale(Assets::contentScale());
    return picture;
}

}  // namespace

// `bg` is declared before `bgImg`, and that before `bgHeight`, so each exists when the next one is
// initialized from it.
RetractableScreen::RetractableScreen(const std::string& backgroundId)
    : bgImg(bg->addChild(makeBackground(backgroundId))), bgHeight(bgImg->height()) {
    bg->setY(-top());
    bg->setBlending(false);
    bg->setClipRect({0, 0, sW(), bgHeight});
}

void RetractableScreen::setList(Ptr<Scroller> list) {
    if (list == _list) return;
    // Without this the former list would go on moving the picture.
    if (_list) _list->scroll.remove(this, &RetractableScreen::listScrollHandler);
    _list = std::move(list);
    if (_list) _list->scroll.add(this, &RetractableScreen::listScrollHandler);
    setListToScrollUpOnHeaderTap(_list);
    // Brings the picture in line with the new list's position at once, without waiting for its
    // first scroll.
    listScrollHandler();
    invalidateSize();
}

void RetractableScreen::draw() {
    HeaderScreen::draw();
    if (!sizeInvalid()) return;
    layOutPicture();
    if (_list) layOutList();
}

void RetractableScreen::layOutPicture() {
    // Undoes an earlier stretch before measuring, or the picture would stay wide after the screen
    // has narrowed. Only the width is stretched, so `bgHeight` stays true.
    bgImg->setScaleX(Assets::contentScale());
    if (bgImg->width() < width()) bgImg->setWidth(width());
    centerX(*bgImg, width() / 2);
    bg->setClipRect({0, 0, width(), bg->clipRect()->height});
}

void RetractableScreen::layOutList() {
    // With a width of 1000 and a maximum of 640, the list starts at x 180.
    const double listWidth = std::min(width(), maxListWidth);
    _list->setPosition(roundHalfUp((width() - listWidth) / 2), listOffsetY);
    _list->setSize(listWidth, height() - top() - Footer::headerHeight() - listOffsetY);
}

double RetractableScreen::retractedLine(double rowHeight) const {
    return rowHeight / 2 + byCs(buttonsMinPositionOffset);
}

// The edge follows the list pixel by pixel between two stops. With a resting line of 400 and a
// retracted one of 80, scrolling by 100 gives 300, scrolling by 500 gives 80, and pulling the list
// down past its start leaves 400.
double RetractableScreen::currentLine(double rowHeight) const {
    const double scrolled = _list ? _list->verticalScrollPosition() : 0;
    return std::min(restingLine(), std::max(retractedLine(rowHeight), restingLine() - scrolled));
}

void RetractableScreen::listScrollHandler() {
    if (!_list) return;
    // The line is measured in the content area, but `bg` starts `top()` above it, hence the
    // addition.
    bg->setClipRect({0, 0, bg->clipRect()->width, currentLine(byCs(TopButtons::HEIGHT)) + top()});
    if (tipIsOnScreen()) fadeTipWithScroll();
}

void RetractableScreen::placeTopButtons(DisplayObject& buttons, DisplayObject* companion, bool wholePixelTop) {
    const double line = currentLine(buttons.height());
    const double lowestStop = retractedLine(buttons.height());
    const double top = line - buttons.height() / 2;
    buttons.setY(wholePixelTop ? std::floor(top) : top);
    // Runs from 1 at rest to 0 when retracted: with stops at 400 and 80, a line at 240 gives 0.5.
    if (companion) companion->setAlpha((line - lowestStop) / (restingLine() - lowestStop));
    if (screenTip) screenTip->setY(buttons.y() + buttons.height() + byCs(15));
}

bool RetractableScreen::tipIsOnScreen() const {
    return screenTip && screenTip->parent();
}

void RetractableScreen::fadeTipWithScroll() {
    const bool hidden = _list->verticalScrollPosition() > SCROLL_THAT_HIDES_TIP;
    const TipFade wanted = hidden ? TipFade::Out : TipFade::In;
    // Scroll events come in streams, so a tween starts only when the wanted state changes. After
    // `showTip` has reset the state to None, the next call always starts one.
    if (std::exchange(tipFade, wanted) == wanted) return;
    screenTipContainer->setTouchable(!hidden);
    Tween::to(screenTipContainer, hidden ? 0.2 : 0.5, {prop::alpha(hidden ? 0 : 1)});
}

// Null unless the list has a layout with some top padding. A list without that padding gets no
// tips.
Ptr<Layout> RetractableScreen::paddedLayout() const {
    return _list && _list->layout() && _list->layout()->paddingTop() != 0 ? _list->layout() : nullptr;
}

void RetractableScreen::showTip(const std::string& tipId) {
    const auto layout = paddedLayout();
    if (!parent() || !layout) return;
    if (GameManager::isTipClosed(tipId)) {
        Tween::killAll(*layout);
        layout->setPaddingTop(roomForPicture());
        screenTipContainer->removeChildren();
        return;
    }
    const auto tip = AppConstants::screenTip(tipId);
    if (!tip) return;

    if (!screenTip) {
        screenTip = make<ScreenTip>();
        screenTip->close.add(this, &RetractableScreen::onTipClose);
    }
    // The card takes its width from the list, which may still wait for its layout when `showTip`
    // follows `setList` within one draw.
    if (sizeInvalid()) layOutList();
    screenTip->setTipData(*tip);
    screenTip->setWidth(_list->width() - byCs(32));
    // Added anew, so that a card which was fading out after its close can be closed again.
    screenTipContainer->removeChildren();
    screenTipContainer->addChild(screenTip);

    // A fade-out still running from a close would end by removing the card that is being shown
    // again.
    Tween::killAll(*screenTip);
    Tween::killAll(*layout);
    Tween::killAll(*screenTipContainer);
    tipFade = TipFade::None;
    screenTipContainer->setTouchable(true);
    screenTipContainer->setAlpha(1);
    screenTip->setAlpha(1);
    screenTip->setRotation(0);
    centerX(*screenTip, width() / 2);

    // `insert` reports true only for an id new to this screen, so each tip slides in once and
    // later appears in place.
    if (tipsShown.insert(tipId).second) {
        slideTipIn(layout);
    } else {
        layout->setPaddingTop(roomForPictureAndTip());
    }
    listScrollHandler();
}

// `from` ends at the card's present values, so it must already be centred and upright. The list
// starts to move down after 0.5 seconds and the card follows at 0.9.
void RetractableScreen::slideTipIn(const Ptr<Layout>& layout) {
    Tween::from(screenTip, 1, {prop::x(width() + byCs(120)), prop::rotation(0.5)}).delay(0.9).ease(Ease::QuartOut);
    layout->setPaddingTop(roomForPicture());
    Tween::to(layout, 1, {prop::paddingTop(roomForPictureAndTip())}).delay(0.5).ease(Ease::QuartInOut);
}

void RetractableScreen::onTipClose() {
    // Recorded before anything can return, so that the next `showTip` with this id takes its
    // closed branch.
    GameManager::setTipAsClosed(screenTip->tipId());
    const auto layout = paddedLayout();
    if (!layout) return;
    fadeOut(*screenTip, 0.5).ease(Ease::QuartOut).onComplete(this, [this] { screenTip->removeFromParent(); });
    Tween::to(layout, 0.5, {prop::paddingTop(roomForPicture())}).ease(Ease::QuartInOut);
}

}  // namespace ui
