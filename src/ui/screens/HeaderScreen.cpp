/*
 * Gives a screen its header bar, back button and footer background, and handles taps on the title.
 * The constructor wires the parts once; later work happens in draw when the size or the badge is
 * invalid. A single tap scrolls the registered list to the top with a tween, and while that runs a
 * listener on the list watches for a finger. stopAutoScroll undoes both, and the other scrolling
 * methods call it before they start anew or change the list.
 */
#include "ui/screens/HeaderScreen.h"

#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/GoalsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/models/PendingGiftsBundle.h"
#include "logic/utils/Lists.h"
#include "platform/core/Settings.h"
#include "ui/ViewController.h"
#include "ui/controls/Badge.h"

namespace ui {

namespace {

constexpr std::string_view BADGE_INVALID = "backBadge";

// The gifts that wait on the home screen or, without any, the goal that is open there.
int thingsToDoAtHome() {
    const auto& bundles = GiftsManager::pendingGiftsBundles;
    // With no gifts waiting, an open goal counts as one thing to do. Otherwise the gifts are
    // counted and not their bundles: bundles of 2 and 3 gifts give 5.
    if (bundles.empty()) return GoalsManager::allGoalsComplete ? 0 : 1;
    return truncateToInt(sumOf(bundles, [](const auto& bundle) { return bundle->gifts.size(); }));
}

bool debugEnabled() {
    const std::string player = ProfileManager::fb_id();
    // An empty id is turned away before the lookup, so a player without one gets no debug view.
    return !player.empty() && listed(settings().debugAccounts, player);
}

}  // namespace

HeaderScreen::HeaderScreen() {
    content->setY(byCs(HEADER_HEIGHT));
    bottomBg->setTouchable(false);
    header->setHeight(byCs(HEADER_HEIGHT));
    header->setTitleFormat(Assets::getLabelFactory(Fonts::KLINIC, 40));
    header->setPadding(Padding::symmetric(byCs(21), 0));
    buildBackButton();
    // Made invisible but not hidden, so that it still takes the touches meant for the title.
    titleButton->setAlpha(0);
    titleButton->touched.add(unowned, [this](const Touch& touch) { onTitleTouch(touch); });
    invalidateOn(GiftsManager::pendingGiftsChange, BADGE_INVALID);
}

void HeaderScreen::buildBackButton() {
    backButton->setLabelFormat(Assets::getLabelFactory(Fonts::AVENIR_ROMAN, 28));
    backButton->setIcon(Assets::getImage("back_btn_arrow"));
    backButton->setLabelOffset(byCs(6));
    backButton->setMinTouchSize(byCs(150), byCs(90));
    backButton->triggered.add(playTapSound);
    backButton->triggered.add(ViewController::goBack);
    backButtonBadge = backButtonHolder->add<Badge>(true);
    backButtonBadge->setY(byCs(6));
    header->setLeftItems({backButtonHolder});
}

void HeaderScreen::displayBackButton(bool visible, const std::string& label) {
    backButton->setLabel(label.empty() ? "Back" : label);
    backButtonHolder->setVisible(visible);
    // The holder and the badge are placed by the button's width, which depends on the label, so
    // the label has to be set first.
    backButtonHolder->setSize(backButton->width(), backButton->height());
    backButtonBadge->setX(backButton->width() + byCs(10));
}

void HeaderScreen::added() {
    // Besides new gifts this picks up a goal completed in the meantime, which the signal for
    // pending gifts does not announce.
    refreshBackBadge();
}

void HeaderScreen::refreshBackBadge() {
    backButtonBadge->setValue(thingsToDoAtHome());
}

void HeaderScreen::draw() {
    AppScreen::draw();
    if (isInvalid(BADGE_INVALID)) refreshBackBadge();
    if (!sizeInvalid()) return;
    header->setWidth(width());
    centerX(*titleButton, width() / 2);
    layOutBottomBackground();
}

void HeaderScreen::layOutBottomBackground() {
    const std::string& id = screenId();
    const bool grey = id == COLLECTION_SCREEN || id == COLLECTION_DETAILS_SCREEN || id == MORE_PLAYERS_SCREEN;
    bottomBg->setTexture(Assets::getTexture(grey ? "footer_bgGrey" : "footer_bg"));
    bottomBg->setWidth(width());
    alignBottom(*bottomBg, height());
}

void HeaderScreen::onTitleTouch(const Touch& touch) {
    if (!touch.ended()) return;
    // The first tap of a double tap ends with a count of one, so a double tap scrolls the list up
    // as well.
    if (touch.tapCount == 1) {
        scrollListUp();
    } else if (touch.tapCount == 2 && debugEnabled()) {
        ViewController::displayDebug();
    }
}

void HeaderScreen::setListToScrollUpOnHeaderTap(Ptr<Scroller> list) {
    // Setting the same list again must not cut short a scroll that is under way.
    if (list == listToScrollUpOnHeaderTap) return;
    // Has to come before the change of list, because it takes the touch listener off the old one.
    stopAutoScroll();
    listToScrollUpOnHeaderTap = std::move(list);
}

void HeaderScreen::scrollListUp() {
    const auto& list = listToScrollUpOnHeaderTap;
    if (!list) return;
    // Clears the tween and listener of an earlier tap, so that repeated taps do not pile them up.
    stopAutoScroll();
    list->stopScrolling();
    // Lets a finger put on the list take over at once instead of fighting the tween.
    list->touched.add(this, &HeaderScreen::onListTouch);
    autoScrollTween = Tween::to(list, 1, {prop::verticalScrollPosition(0)}).ease(Ease::ExpoOut);
    autoScrollTween.onComplete(this, &HeaderScreen::stopAutoScroll);
}

void HeaderScreen::onListTouch(const Touch& touch) {
    if (touch.began()) stopAutoScroll();
}

void HeaderScreen::stopAutoScroll() {
    autoScrollTween.kill();
    if (listToScrollUpOnHeaderTap) listToScrollUpOnHeaderTap->touched.remove(this, &HeaderScreen::onListTouch);
}

}  // namespace ui
