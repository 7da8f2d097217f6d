/*
 * Shows one popup at a time by refilling the same set of views. `show` copies the options, swaps
 * in the popup's background and picture and fades in; `hide` fades out and lets the picture go.
 * `state` guards the order of the two signals, while `fade` holds the running tween so that it can
 * be cut short. Sizes are worked out in `draw`, after `setUp` has invalidated the view.
 */
#include "ui/popups/PopupView.h"

#include "ui/graphics/Sunbeams.h"

namespace ui {

namespace {

constexpr double FADE_SECONDS = 0.25;
constexpr double DEFAULT_PANEL_PADDING = 40;
constexpr uint32_t TEXT_COLOR = 0x2D2D2D;

Ptr<Label> makeText(const char* font, double size, uint32_t color) {
    return makeLabel("", font, size, color, Align::Center, -10);
}

}  // namespace

// The order of creation is the order of drawing: rays at the back, then the title, then the panel
// with its skin below the texts.
PopupView::PopupView()
    : rays(contentGroup->add<Sunbeams>()),
      title(contentGroup->addChild(makeText(Fonts::AVENIR_BOOK, 48, Colors::WHITE))),
      panel(contentGroup->add<Container>()),
      panelSkin(panel->addChild(Assets::get9ScaleImage("popup_panel"))),
      primaryText(panel->addChild(makeText(Fonts::AVENIR_BLACK, 36, TEXT_COLOR))),
      secondaryText(panel->addChild(makeText(Fonts::AVENIR_BOOK, 29, TEXT_COLOR))) {
    setVisible(false);
    setTouchable(false);
    setQuickHitArea(true);
}

void PopupView::init() {
    touched.add(this, [this](const Touch& touch) {
        if (touch.ended() && touchable()) hide();
    });
    enterFrame.add(this, [this] {
        // Repeated each frame, as siblings added later would otherwise cover the popup.
        if (visible()) bringToFront(*this);
    });
}

void PopupView::show(const PopupOptions& options) {
    setUp(options);
    state = State::FadingIn;
    setVisible(true);
    // The last popup's fade-out left the view transparent. Both alphas are reset because the fade
    // below drives just one of them.
    setAlpha(1);
    contentGroup->setAlpha(1);
    fade = fadeIn(popup.fadeContentOnly ? *contentGroup : *this, FADE_SECONDS).onComplete(this, &PopupView::onShown);
    bringToFront(*this);
}

void PopupView::setUp(const PopupOptions& options) {
    popup = options;
    // Also drops the previous popup's background, which stayed attached until now.
    removeChildren();
    addChild(popup.background);
    addChild(contentGroup);
    // Index 1 is just above the skin and below both texts.
    panel->addChildAt(popup.contentImage, 1);
    title->setMarkup(popup.titleHtmlText);
    primaryText->setMarkup(popup.primaryHtmlText);
    secondaryText->setMarkup(popup.secondaryHtmlText);
    invalidate();
}

void PopupView::onShown() {
    state = State::Up;
    setTouchable(popup.closeOntouch);
    showComplete.dispatch();
}

void PopupView::hide(bool animate) {
    // Hiding during the fade-in first completes the showing, so that `showComplete` still comes
    // before `hideComplete`.
    if (state == State::FadingIn) {
        fade.kill();
        onShown();
    }
    // Tested after `onShown`, whose listeners may have hidden the popup already. A call without
    // animation gets through during a fade-out and ends it at once.
    if (state == State::Hidden || (state == State::FadingOut && animate)) return;
    state = State::FadingOut;
    setTouchable(false);
    fade.kill();
    if (!animate) return onHidden();
    fade = fadeOut(*this, FADE_SECONDS).onComplete(this, &PopupView::onHidden);
}

void PopupView::onHidden() {
    state = State::Hidden;
    setVisible(false);
    // The background stays attached until the next popup. If it is an overlay, its leaving restarts the wonder timer.
    panel->removeChild(popup.contentImage);
    // State and options are cleared before the signal, because a listener may call `show` for the
    // next popup straight away.
    popup = {};
    hideComplete.dispatch();
}

void PopupView::draw() {
    if (popup.background) {
        popup.background->setPosition(0, 0);
        coverWithMargin(*popup.background, width(), height());
    }
    rays->setPosition(width() / 2, height() / 2);
    title->setWidth(width());
    title->setY(byCs(88));
    layOutPanel();
}

void PopupView::layOutPanel() {
    const double panelWidth = popup.panelWidth > 0 ? popup.panelWidth : byCs(PANEL_WIDTH_DEFAULT);
    const double panelHeight = popup.panelHeight > 0 ? popup.panelHeight : byCs(PANEL_HEIGHT_DEFAULT);
    // Unlike the sizes, an explicit padding of 0 is kept. With the defaults, the texts are 422 - 2
    // * 40 = 342 design pixels wide.
    const double margin = popup.panelPadding.value_or(byCs(DEFAULT_PANEL_PADDING));
    panelSkin->setSize(panelWidth, panelHeight);
    panel->setPosition(roundHalfUp((width() - panelWidth) / 2), roundHalfUp((height() - panelHeight) / 2));

    // Not by its bounds: a caller shifts the picture by moving its pivot.
    if (const auto& picture = popup.contentImage) {
        picture->setPosition(roundHalfUp((panelWidth - picture->width()) / 2),
                             roundHalfUp((panelHeight - picture->height()) / 2));
    }
    for (const auto& text : {primaryText, secondaryText}) {
        text->setWidth(panelWidth - 2 * margin);
        text->setPosition(margin, margin);
    }
    // Both texts were placed at the top; this moves the second one to the bottom.
    alignBottom(*secondaryText, panelHeight - margin);
}

}  // namespace ui
