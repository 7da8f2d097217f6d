/*
 * Keeps one list for each tab, all in the same place, and hands the visible one to the base class,
 * which sizes it and follows its scrolling. A tap on a tab only marks the list as invalid; `draw`
 * then swaps the lists, tracks the page and shows the tab's tip. Badges have a flag of their own,
 * so a change in the free upgrades does not scroll a list back to its top. Between the start and
 * the completion of a purchase the tabs and the current list take no touches.
 */
#include "ui/screens/UpgradesScreen.h"

#include <fmt/format.h>

#include "logic/managers/app/LocalizationManager.h"
#include "logic/managers/app/StartupManager.h"
#include "logic/managers/game/UpgradesManager.h"
#include "logic/managers/tracking/PageValues.h"
#include "logic/managers/tracking/TrackingManager.h"
#include "logic/utils/DateTimeUtils.h"
#include "platform/core/EventLoop.h"
#include "ui/controls/TopButtons.h"
#include "ui/controls/UpgradesList.h"

namespace ui {
namespace {

constexpr std::string_view LIST_INVALID = "invalidationFlagList";
constexpr std::string_view BADGES_INVALID = "invalidationFlagBadges";

// What distinguishes one tab from another. `models` is a function, so the upgrades are asked for
// at each use and not when the table is built.
struct Tab {
    const char* labelKey;
    const char* tipId;
    const char* page;
    UpgradeList (*models)();
};
// The order matters: a position here is also the index into `lists` and the number given to
// `setBadge`.
constexpr Tab TABS[] = {
    {"iap_shop_2", "upgrade_ff", PageValues::PAGE_SHOP_FAST_FORWARD, UpgradesManager::fastForwardModels},
    {"iap_shop_3", "upgrade_al", PageValues::PAGE_SHOP_ALWAYS_ZINDY, UpgradesManager::alwaysZindyModels},
    {"iap_shop_4", "upgrade_wp", PageValues::PAGE_SHOP_WONDERS, UpgradesManager::packsModels},
};

// "Sat Mar 7 2015", in the device's time zone.
// "Mon Mar 9 2026", or in French "lun. 9 mars 2026".
std::string dateText(double utcSeconds) {
    constexpr const char* WEEKDAYS[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    constexpr const char* MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    constexpr const char* FRENCH_WEEKDAYS[] = {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."};
    constexpr const char* FRENCH_MONTHS[] = {"janv.", "févr.", "mars",  "avr.", "mai",  "juin",
                                             "juil.", "août",  "sept.", "oct.", "nov.", "déc."};
    // The clock takes milliseconds, hence the factor of 1000.
    const DateTime date = loop().clock().localDate(truncateToInt64(utcSeconds * 1000));
    // Matches by prefix, so a regional locale such as "fr_CA" gets the French form too.
    if (LocalizationManager::localeID().starts_with("fr")) {
        // Months count from 1 and the table from 0, so March, month 3, is read at index 2.
        // Weekdays count from 0, Sunday, and need no shift.
        return fmt::format("{} {} {} {}", FRENCH_WEEKDAYS[date.weekday], date.day, FRENCH_MONTHS[date.month - 1],
                           date.year);
    }
    return fmt::format("{} {} {} {}", WEEKDAYS[date.weekday], MONTHS[date.month - 1], date.day, date.year);
}

}  // namespace

UpgradesScreen::UpgradesScreen() : RetractableScreen("upgrades_bg") {
    backLabel = L("iap_shop_1");
    header->setTitle(backLabel);
    invalidateOn(UpgradesManager::freeUpgradesChange, BADGES_INVALID);
    invalidateOn(StartupManager::gameSessionReady, BADGES_INVALID);
}

void UpgradesScreen::init() {
    for (const Tab& tab : TABS) {
        // Index 0 puts each list beneath the picture, which the base class has already added.
        // `lists` itself keeps the order of the tabs.
        lists.push_back(content->addChildAt(make<UpgradesList>(), 0));
        lists.back()->setItems(tab.models());
    }
    buildExpiryLine();
    buildTabs();
}

void UpgradesScreen::buildExpiryLine() {
    expiryLine = content->add<Container>();
    expiryLine->setTouchable(false);
    expiryLine->setFilter(Filter::dropShadow(byCs(1), 0.785, Colors::BLACK, 0.3));
    // Caption and date are separate labels because their fonts differ. The date stays empty until
    // `updateAlwaysZindyText` fills it.
    expiryCaption = expiryLine->addChild(makeLabel(L("always_zindy_until") + ": ", Fonts::AVENIR_BLACK, 24));
    expiryDate = expiryLine->addChild(makeLabel("", Fonts::AVENIR_MEDIUM, 24));
    placeRightOf(*expiryDate, *expiryCaption, byCs(2));
}

void UpgradesScreen::buildTabs() {
    std::vector<std::string> labels;
    for (const Tab& tab : TABS) labels.push_back(L(tab.labelKey));
    // All tabs share this action. It need not know which one was tapped, as `refreshList` asks for
    // the selection when it runs.
    const Callback<> action{this, [this] { invalidate(LIST_INVALID); }};
    tabs = content->add<TopButtons>(labels, TopButtons::LabelColors{0x46C19F, Colors::WHITE, 0x46C19F},
                                    "upgrades_topBtn", std::vector(labels.size(), action), true);
}

// The toggle state counts tabs from 1, so state 1 is index 0. A tab must be selected: a state of 0
// would give -1, and `lists.at` would throw.
int UpgradesScreen::selectedTab() const {
    return tabs->toggleState() - 1;
}

void UpgradesScreen::added() {
    RetractableScreen::added();
    tabs->select(tabIdToDisplayOnDisplay);
    UpgradesManager::purchaseStart.add(this, &UpgradesScreen::onPurchaseStart);
    UpgradesManager::purchaseSuccess.add(this, ViewController::displayUpgradeSuccessOverlay);
    UpgradesManager::purchaseComplete.add(this, &UpgradesScreen::onPurchaseComplete);
    // The time may have run out, or been extended, while the screen was away.
    updateAlwaysZindyText();
}

void UpgradesScreen::removed() {
    RetractableScreen::removed();
    // Both statics are cleared on leaving, so whoever wants a certain tab or a tracking record
    // must set them before the screen is added.
    tabIdToDisplayOnDisplay = 0;
    toTrackOnPurchase.reset();
    // Pairs with `added`; a screen that is off the stage must not react to purchases made
    // elsewhere.
    UpgradesManager::purchaseStart.removeAll(this);
    UpgradesManager::purchaseSuccess.removeAll(this);
    UpgradesManager::purchaseComplete.removeAll(this);
}

void UpgradesScreen::draw() {
    RetractableScreen::draw();
    if (isInvalid(BADGES_INVALID)) refreshBadges();
    if (isInvalid(LIST_INVALID)) refreshList();
    if (sizeInvalid()) {
        tabs->setWidth(width());
        centerX(*expiryLine, width() / 2);
    }
}

void UpgradesScreen::refreshList() {
    const auto& chosen = lists.at(selectedTab());
    for (const auto& list : lists) {
        list->stopScrolling();
        list->setVisible(list == chosen);
    }
    // Before `setList`, which reads the position at once to place the picture and the buttons.
    chosen->setVerticalScrollPosition(0);
    setList(chosen);
    updateAlwaysZindyText();
    TrackingManager::trackPageView(TABS[selectedTab()].page);
    // Comes after `setList`, because the tip makes its room in the layout of the current list.
    showTip(TABS[selectedTab()].tipId);
}

// A free upgrade is always the first of its kind.
void UpgradesScreen::refreshBadges() {
    for (int tab = 0; tab < std::ssize(TABS); ++tab) {
        const auto models = TABS[tab].models();
        // `front` needs at least one model; a tab without any keeps the badge it has.
        if (models.empty()) continue;
        // Each entry with the first model's id counts, so two of them give a badge of 2 and none
        // gives 0.
        const auto copies = std::ranges::count(UpgradesManager::freeUpgrades, models.front()->id, &UpgradeModel::id);
        tabs->setBadge(tab, static_cast<int>(copies));
    }
}

void UpgradesScreen::updateAlwaysZindyText() {
    const double expiry = UpgradesManager::alwaysZindyExpiresOn();
    // An expiry equal to the present second already counts as over.
    const bool running = expiry > DateTimeUtils::getNowUTCSeconds();
    expiryLine->setVisible(running);
    if (running) expiryDate->setText(dateText(expiry));
    // A new date changes the width of the line, and `draw` centres it only in a size pass.
    invalidateSize();
}

void UpgradesScreen::listScrollHandler() {
    RetractableScreen::listScrollHandler();
    placeTopButtons(*tabs, nullptr, /*wholePixelTop=*/true);
}

void UpgradesScreen::onPurchaseStart(const Ptr<UpgradeModel>& upgrade) {
    setControlsTouchable(false);
    ViewController::displayLoading(true);
    TrackingManager::trackPageAction(TABS[selectedTab()].page, "purchase_attempt", upgrade->bundle(), upgrade->id,
                                     upgrade->name);
}

void UpgradesScreen::onPurchaseComplete() {
    // Taking the record out empties it, so a second purchase in the same showing does not track it
    // again.
    if (const auto record = std::exchange(toTrackOnPurchase, std::nullopt)) {
        TrackingManager::trackEvent(record->eventName, record->properties);
    }
    setControlsTouchable(true);
    ViewController::hideLoading();
    updateAlwaysZindyText();
}

// Locking the tabs also keeps `selectedTab` unchanged during a purchase, so the list that is
// unlocked is the one that was locked.
void UpgradesScreen::setControlsTouchable(bool touchable) {
    tabs->setTouchable(touchable);
    lists.at(selectedTab())->setTouchable(touchable);
}

}  // namespace ui
