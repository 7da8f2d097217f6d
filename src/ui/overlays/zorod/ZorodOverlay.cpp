/*
 * Builds a story page from a `Chapter` and the buttons a subclass adds. `initialize` stacks
 * picture, texts and buttons in `column`, one below the other, and sets the skip button apart at
 * the bottom of the screen. Taps on the column's buttons pass through a login check before their
 * action runs, and events carry the chapter's state.
 */
#include "ui/overlays/zorod/ZorodOverlay.h"

#include "logic/managers/app/MessageManager.h"
#include "logic/managers/game/GameManager.h"
#include "logic/managers/tracking/TrackingManager.h"
#include "ui/ViewController.h"
#include "ui/controls/WelcomeButton.h"

namespace ui {
namespace {

// In design pixels, so it goes through `byCs` before use.
constexpr double COLUMN_WIDTH = 600;

struct ButtonPlace {
    uint32_t color;
    double gapAbove;
};
constexpr std::array<ButtonPlace, 3> BUTTON_PLACES{{{0x2DABE1, 40}, {0x50DDB5, 30}, {0xFBB827, 65}}};

}  // namespace

// The base class is initialized before `chapter`, so the gradient is read before the story is
// moved from.
ZorodOverlay::ZorodOverlay(Chapter story)
    : OverlayView(story.gradient[0], story.gradient[1], 1), chapter(std::move(story)) {}

void ZorodOverlay::initialize() {
    addStory();
    addButtons();
    // Centred once all parts are in, because the column's size depends on them.
    centerOn(*column, width() / 2, height() / 2 - byCs(80));
    fadeIn(*column, 0.7);
    addSkipButton();
    track("display");
}

void ZorodOverlay::addStory() {
    // For the state "broken" the keys are "zorod_broken_1" for the title and "zorod_broken_2" for
    // the body.
    const std::string keyStart = "zorod_" + chapter.state;
    const auto title = makeLabel(L(keyStart + "_1"), Fonts::KLINIC_BOOK, 54);
    const auto body = makeLabel(L(keyStart + "_2"), Fonts::AVENIR_MEDIUM, 28, 0xEEEEEE);
    title->setWidth(byCs(COLUMN_WIDTH));
    body->setWidth(byCs(COLUMN_WIDTH));
    appendToColumn(Assets::getImage(chapter.picture), 0);
    appendToColumn(title, 30);
    appendToColumn(body, 20);
}

void ZorodOverlay::appendToColumn(const Ptr<DisplayObject>& part, double gap) {
    // Measured before the part is added; afterwards the last child would be the part itself. The
    // first part has nothing above it, so its gap is ignored.
    if (column->numChildren() > 0) placeBelow(*part, *column->children().back(), byCs(gap));
    centerX(*column->addChild(part), byCs(COLUMN_WIDTH) / 2);
}

Ptr<Button> ZorodOverlay::addButton(const std::string& textKey, Callback<> action) {
    // A fourth button makes `at` throw instead of reading past the table.
    const ButtonPlace& place = BUTTON_PLACES.at(numButtons++);
    const auto button = make<WelcomeButton>(L(textKey));
    button->setColor(place.color);
    button->setWidth(byCs(COLUMN_WIDTH));
    // The overlay can outlast a logout, and must not lead from the login screen into the game.
    button->triggered.add(this, [this, action] { GameManager::initiated ? action() : close(); });
    appendToColumn(button, place.gapAbove);
    return button;
}

void ZorodOverlay::addFriendButtons(Callback<> messageFriends) {
    const bool canMessage = MessageManager::messengerSupported() || MessageManager::smsSupported();
    // Hidden, it still uses up the first place, so the next button has the same colour on every
    // device.
    addButton("zorod_breaking_3", std::move(messageFriends))->setVisible(canMessage);
    addButton("zorod_breaking_4", {this, &ZorodOverlay::findMorePlayers});
}

void ZorodOverlay::addSkipButton() {
    // Added to the overlay and not to the column, so it neither shifts the column's centre nor
    // fades in with it.
    const auto button = add<Button>();
    button->setLabelFormat(Assets::getLabelFactory(Fonts::AVENIR_MEDIUM, 28));
    button->setLabel(L("tutorial_4"));
    button->setMinTouchSize(byCs(150), byCs(90));
    button->triggered.add(this, &ZorodOverlay::skip);
    centerX(*button, width() / 2);
    alignBottom(*button, height() - byCs(100));
}

void ZorodOverlay::findMorePlayers() {
    track("find_more_players");
    ViewController::displayFindMorePlayersScreen();
    close();
}

void ZorodOverlay::track(const std::string& action) const {
    TrackingManager::trackEvent("zorod_break", {{"action", action}, {"state", chapter.state}});
}

}  // namespace ui
