/*
 * Shows that the daily limit is reached, with a live countdown and two ways on: renewing the
 * matches or inviting friends. `init` builds the content once and starts `everySecond`, whose
 * ticks invalidate the view. `draw` then rewrites the countdown, or disposes of the popup when it
 * no longer applies. Each button opens its screen before the popup goes.
 */
#include "ui/popups/UnlockSmartMatchInvitePopup.h"

#include "logic/managers/game/GameManager.h"
#include "logic/managers/game/SmartMatchManager.h"
#include "logic/managers/tracking/TrackingManager.h"
#include "platform/core/Text.h"
#include "ui/ViewController.h"
#include "ui/overlays/SmartMatchOverlay.h"
#include "ui/screens/FriendsScreen.h"

namespace ui {

namespace {

constexpr double FADE_SECONDS = 0.15;

// Each action shares one event name and type, so "show", "click" and "ignore" can be compared.
void track(const char* action) {
    TrackingManager::trackEvent("interstitial", {{"type", "Smart Match"}, {"action", action}});
}

}  // namespace

UnlockSmartMatchInvitePopup::UnlockSmartMatchInvitePopup()
    : OverlayView(SmartMatchOverlay::TOP_COLOR, SmartMatchOverlay::BOTTOM_COLOR, 1) {}

void UnlockSmartMatchInvitePopup::init() {
    const auto closeButton = addChild(makeCloseButton());
    closeButton->setY(byCs(30));
    alignRight(*closeButton, width() - byCs(30));
    closeButton->triggered.add(this, &UnlockSmartMatchInvitePopup::onClose);

    buildContent();
    centerOn(*content, width() / 2, height() / 2);
    // A tick just marks the data as stale; the text is rewritten in `draw`, which also fills it in
    // the first time.
    everySecond.tick.add(this, [this] { invalidate(Invalid::DATA); });
    everySecond.start();
    fadeIn(*this, FADE_SECONDS);

    // Showing the popup counts as a failed attempt to start a match, apart from the popup's own
    // "show" event.
    TrackingManager::trackEvent("createPvpAttempt",
                                {{"type", "smart match"}, {"status", "failed"}, {"reason", "daily limit reached"}});
    track("show");
}

// The bubble's width is the measure for the rest: speech, countdown and both buttons are sized
// from it, so a new picture changes the whole layout.
void UnlockSmartMatchInvitePopup::buildContent() {
    const auto bubble = content->addChild(Assets::getImage("smart_match_bubble"));
    const double middle = bubble->width() / 2;
    const auto speech = content->addChild(
        makeLabel(L("smart_match_limit"), Fonts::AVENIR_BLACK, 45, Colors::WHITE, Align::Center, -10));
    speech->setWidth(bubble->width() - byCs(60));
    centerOn(*speech, middle, (bubble->height() - byCs(34)) / 2);  // Less the bubble's tail.

    const auto bot = content->addChild(Assets::getImage("zorod_working"));
    // Scaled before its width and height are read below, so the countdown is fitted to the
    // enlarged picture.
    bot->setScale(1.3);
    placeBelow(*bot, *bubble, byCs(10));

    const auto countdownFormat = Assets::getLabelFactory(Fonts::AVENIR_BLACK, 32);
    // Takes up the room to the right of the bot. With a bubble 500 wide and a bot 200 wide, it is
    // 300 wide and starts at x 200.
    countdown = content->add<TextField>(bubble->width() - bot->width(), bot->height(), "", countdownFormat);
    countdown->setPosition(bot->width(), bot->y());

    const auto renew = addButton("smart_match_limit_btn", 0x50DCB4, 0x4CB47A, bubble->width() - byCs(32));
    // 32 design pixels narrower than the bubble, so centring leaves 16 on either side.
    placeBelow(*renew, *bot, byCs(100));
    centerX(*renew, middle);
    renew->triggered.add(this, &UnlockSmartMatchInvitePopup::onRenew);

    const auto invite = addButton("smart_match_limit3", 0x00B5EC, 0x00A0D0, bubble->width());
    // Counted from the top of the button above, not from its bottom, so a taller button narrows
    // the gap.
    invite->setY(renew->y() + byCs(180));
    invite->setIcon(Assets::getImage("fb_icon"));
    invite->setGap(byCs(16));
    invite->triggered.add(this, &UnlockSmartMatchInvitePopup::onInviteFriends);
}

Ptr<Button> UnlockSmartMatchInvitePopup::addButton(const std::string& labelKey, uint32_t color, uint32_t pressedColor,
                                                   double width) {
    const auto button = content->addChild(makeTintedButton("roundedCornersButton", color, pressedColor));
    button->setWidth(width);
    button->setLabelFormat(Assets::getLabelFactory(Fonts::AVENIR_HEAVY, 32));
    button->setLabel(L(labelKey));
    return button;
}

void UnlockSmartMatchInvitePopup::draw() {
    OverlayView::draw();
    // Checked at each redraw: the popup goes after a logout, or once matches are allowed again,
    // for instance when the countdown has run out.
    if (!GameManager::initiated || SmartMatchManager::isAllowed()) return dispose();
    // Yields three texts, hours included, whatever its name suggests.
    const auto [hours, minutes, seconds] = SmartMatchManager::getMinutesSecondsToDiscountEnd();
    // Placeholders are replaced by name, so a translation may order them freely.
    // "#hours#:#minutes#:#seconds#" with 01, 20 and 05 becomes "01:20:05". A placeholder used
    // twice is filled in just once.
    std::string timeLeft = text::replaceFirst(L("smart_match_time_left"), "#hours#", hours);
    timeLeft = text::replaceFirst(timeLeft, "#minutes#", minutes);
    countdown->setText(L("smart_match_limit2") + "\n" + text::replaceFirst(timeLeft, "#seconds#", seconds));
}

void UnlockSmartMatchInvitePopup::removedHandler() {
    OverlayView::removedHandler();
    // Without this the timer would go on invalidating a view that has left the stage.
    everySecond.stop();
}

void UnlockSmartMatchInvitePopup::onClose() {
    playTapSound();
    // The popup stays on stage until the fade ends, so the countdown keeps running meanwhile.
    fadeOutAndRemove(*this, FADE_SECONDS).ease(Ease::Linear);
    track("ignore");
}

void UnlockSmartMatchInvitePopup::onRenew() {
    playTapSound();
    track("click");
    // Renewed first, so that the overlay opens with the new matches already granted.
    SmartMatchManager::renewSmartMatches();
    ViewController::displaySmartMatchOverlay();
    dispose();
}

void UnlockSmartMatchInvitePopup::onInviteFriends() {
    // Set before the screen is displayed, so that the flag is in place when it opens.
    FriendsScreen::forceDisplayFacebookTab = true;
    ViewController::displayFriendsScreen();
    dispose();
}

}  // namespace ui
