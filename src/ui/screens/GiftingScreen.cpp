/*
 * Holds what the gift shop and the friend picker have in common. A subclass builds its tabs and
 * lists during set-up; from then on a change of size runs through draw, which sets the widths and
 * then calls the scroll handler for the vertical places. The tabs pointer is null until buildTabs
 * has run, and both of these use it, so the tabs must exist before the first drawing or scrolling.
 */
#include "ui/screens/GiftingScreen.h"

#include "logic/managers/game/GiftsManager.h"
#include "platform/core/Text.h"
#include "ui/ViewController.h"
#include "ui/controls/GiftingSteps.h"
#include "ui/controls/TopButtons.h"
#include "ui/controls/ZindyGroupedList.h"

namespace ui {

GiftingScreen::GiftingScreen() : RetractableScreen("shop_bg"), steps(content->add<GiftingSteps>()) {
    steps->setTouchable(false);
    steps->setY(byCs(5));
}

void GiftingScreen::sendGift(Ptr<GiftModel> gift, Ptr<FriendModel> recipient, std::string location,
                             std::string source) {
    ViewController::displayHomeScreen();
    GiftsManager::sendGift(std::move(gift), std::move(recipient), std::move(location), std::move(source));
}

void GiftingScreen::buildTabs(const std::vector<std::string>& labels, std::vector<Callback<>> actions,
                              uint32_t lockedColor) {
    const TopButtons::LabelColors colors{.off = TAB_BLUE, .on = Colors::WHITE, .locked = lockedColor};
    tabs = content->add<TopButtons>(labels, colors, "gifts_topBtn", std::move(actions), true);
}

void GiftingScreen::addList(const Ptr<ZindyGroupedList>& added) {
    content->addChildAt(added, 0);
    // Success, cancel and failure each have to enable the list again, or it would stay dead after
    // that outcome.
    GiftsManager::sendGiftStart.add(added, &ZindyGroupedList::disable);
    GiftsManager::sendGiftSuccess.add(added, &ZindyGroupedList::enable);
    GiftsManager::sendGiftCancel.add(added, &ZindyGroupedList::enable);
    GiftsManager::sendGiftFail.add(added, &ZindyGroupedList::enable);
}

void GiftingScreen::setCaption(const std::string& before, const std::string& bold, const std::string& after) {
    // The text is escaped before the style goes around it, so characters in it that look like
    // markup are shown as they are.
    const std::string middle = bold.empty() ? "" : styled(escapeMarkup(bold), Colors::WHITE, Fonts::AVENIR_BLACK);
    // Trimming drops the joining spaces that empty outer parts leave at the ends, and three empty
    // parts give an empty caption.
    caption->setMarkup(text::trim(escapeMarkup(before) + " " + middle + " " + escapeMarkup(after)));
    // The new text has another width, and draw centres the caption only when the size is invalid.
    invalidateSize();
}

void GiftingScreen::draw() {
    RetractableScreen::draw();
    if (!sizeInvalid()) return;
    tabs->setWidth(width());
    steps->setWidth(width());
    centerX(*caption, width() / 2);
    listScrollHandler();
}

void GiftingScreen::listScrollHandler() {
    RetractableScreen::listScrollHandler();
    placeTopButtons(*tabs, steps.get());
    // Comes last because it hangs on the place that the tabs have just been given.
    alignBottom(*caption, tabs->y() - byCs(5));
}

}  // namespace ui
