/*
 * Opens the smart match overlay on a tap, and keeps a badge in step with the number of matches
 * left. SmartMatchManager announces a change, and showCount then reads the number again.
 */
#include "ui/controls/SmartMatchButton.h"

#include "logic/managers/game/SmartMatchManager.h"
#include "ui/ViewController.h"
#include "ui/controls/Badge.h"
#include "ui/utils/Views.h"

namespace ui {

namespace {

constexpr int INSET = 20;  // Of the icon and the badge, in design pixels.

}  // namespace

SmartMatchButton::SmartMatchButton() : SuggestedButton(L("smart_match_button")) {}

void SmartMatchButton::init() {
    setWidth(byCs(540));
    setLabelFormat(Assets::getLabelFactory(Fonts::AVENIR_MEDIUM, 32));
    triggered.add([] { ViewController::displaySmartMatchOverlay(); });

    const auto emblem = addChild(Assets::getImage("smart_match_icon2"));
    emblem->setX(byCs(INSET));
    centerY(*emblem, height() / 2);

    badge = add<Badge>();
    SmartMatchManager::remaningSmartMatchCountChange.add(this, &SmartMatchButton::showCount);
    // The signal tells only of changes, so the first number is fetched here.
    showCount();
}

void SmartMatchButton::showCount() {
    badge->setValue(SmartMatchManager::remainingSmartMatchCount());
    // Aligned after each new value, because the badge's width can change with its number.
    alignRight(*badge, width() - byCs(INSET));
    centerY(*badge, height() / 2);
}

}  // namespace ui
