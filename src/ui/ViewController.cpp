// The layers and the screens. What lies over them is in ViewControllerOverlays.cpp.

#include "ui/ViewController.h"

#include "logic/managers/app/StartupManager.h"
#include "logic/managers/game/BackgroundManager.h"
#include "logic/managers/game/FriendBotsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "platform/controls/ScreenNavigator.h"
#include "ui/controls/Footer.h"
#include "ui/controls/LoadingOverlay.h"
#include "ui/controls/Toaster.h"
#include "ui/graphics/GradientBackground.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/CollectionDetailsScreen.h"
#include "ui/screens/CollectionScreen.h"
#include "ui/screens/FindMorePlayersScreen.h"
#include "ui/screens/FriendsScreen.h"
#include "ui/screens/GiftsScreen.h"
#include "ui/screens/HeaderScreen.h"
#include "ui/screens/HomeScreen.h"
#include "ui/screens/LoginScreen.h"
#include "ui/screens/UpgradesScreen.h"
#include "ui/screens/WelcomeScreen.h"

namespace ui {

namespace {

// Set by the constructor and cleared by the destructor. It does not own the controller; whoever
// made that must keep it alive while the static operations are in use.
ViewController* theRoot = nullptr;

}  // namespace

ViewController::ViewController() {
    theRoot = this;
    setSize(sW(), sH());
}

ViewController::~ViewController() {
    // When a new controller is made before the old one goes, the pointer already names the new one
    // and must stay as it is.
    if (theRoot == this) theRoot = nullptr;
}

ViewController& ViewController::instance() {
    if (!theRoot) throw std::logic_error("There is no view controller.");
    return *theRoot;
}

// The order of adding is the order of depth: the gradient lies lowest, then the screens, then the
// popups. Nearly all the other static operations rely on the navigator or the toaster made here,
// so this must run before them.
void ViewController::initLayers() {
    ViewController& root = instance();
    root.bg = root.add<GradientBackground>(0xF47121, 0xFDAC2E);
    root.bg->setBlending(false);
    root.bg->setTouchable(false);

    root.navigator = root.add<ScreenNavigator>();
    root.navigator->transitionStart.add(&root, &ViewController::onTransitionStart);
    root.navigator->transitionComplete.add(&root, &ViewController::onTransitionComplete);

    root.addChild(PopupManager::init());
    // Both move to the top in every frame. The one made later moves last, so a toast shows over a popup.
    root.toaster = make<Toaster>();

    ProfileManager::levelChange.add(displayLevelingUpAnimation);
    FriendBotsManager::zorodStateChange.add(&root, &ViewController::onZorodStateChange);
    StartupManager::gameSessionReady.add(&root, &ViewController::onGameSessionReady);
    // The constructor set the size before there were layers to receive it, so the layout is asked
    // for again now that they exist.
    root.invalidate();
    root.validate();
}

void ViewController::draw() {
    // Until `initLayers` has run there is no navigator and no toaster either, which is why the
    // toaster is used below without a test of its own. The gradient is gone after the first home
    // screen, and the footer and the loading overlay are made on demand, so those three are
    // tested.
    if (!navigator || !isInvalid(Invalid::SIZE)) return;
    if (bg) coverWithMargin(*bg, width(), height());
    if (_footer) _footer->setSize(width(), height());
    if (loadingOverlay) loadingOverlay->setSize(width(), height());
    toaster->setSize(width(), byCs(Toaster::HEIGHT));
    PopupManager::setSize(width(), height());
}

double ViewController::appWidth() {
    return instance().navigator->width();
}

double ViewController::appHeight() {
    return instance().navigator->height();
}

Ptr<Footer> ViewController::footer() {
    ViewController& root = instance();
    if (!root._footer) {
        root._footer = make<Footer>();
        root._footer->setVisible(false);
        // `draw` passes a size on only when the root's own size is invalid, so a footer made later
        // has to be given its first size here.
        root._footer->setSize(root.width(), root.height());
        root.addChild(root._footer);
    }
    return root._footer;
}

template <class ScreenType>
void ViewController::display(const std::string& id) {
    ViewController& root = instance();
    // The navigator doubles as the store of screens: one found under its id is shown again rather
    // than made anew. The screen is made even if `showScreen` then puts the request off.
    if (!root.screen(id)) root.navigator->addScreen(id, make<ScreenType>());
    root.showScreen(id);
}

void ViewController::displayWelcomeScreen() {
    display<WelcomeScreen>(AppScreen::WELCOME_SCREEN);
}

void ViewController::displayLoginScreen() {
    footer()->setVisible(false);
    display<LoginScreen>(AppScreen::LOGIN_SCREEN);
}

void ViewController::displayHomeScreen() {
    // This has to be asked before `display`, which makes the screen and so would turn the answer
    // round. The first home screen thus comes in without a slide, and later ones use the
    // navigator's usual transition.
    if (!instance().screen(AppScreen::HOME_SCREEN)) instance().navigator->skipNextTransition();
    footer()->setVisible(true);
    display<HomeScreen>(AppScreen::HOME_SCREEN);
}

void ViewController::displayGiftsScreen() {
    display<GiftsScreen>(AppScreen::GIFTS_SCREEN);
}

void ViewController::displayFriendsScreen() {
    display<FriendsScreen>(AppScreen::FRIENDS_SCREEN);
}

void ViewController::displayCollectionScreen() {
    display<CollectionScreen>(AppScreen::COLLECTION_SCREEN);
}

void ViewController::displayCollectionDetailsScreen() {
    display<CollectionDetailsScreen>(AppScreen::COLLECTION_DETAILS_SCREEN);
}

void ViewController::displayFindMorePlayersScreen() {
    display<FindMorePlayersScreen>(AppScreen::MORE_PLAYERS_SCREEN);
}

void ViewController::displayUpgradesScreen(int tabId, std::optional<TrackingRecord> toTrackOnPurchase) {
    // `display` makes screens without arguments, so the tab and the record are handed over through
    // statics, written before the screen is made or shown.
    UpgradesScreen::tabIdToDisplayOnDisplay = tabId;
    UpgradesScreen::toTrackOnPurchase = std::move(toTrackOnPurchase);
    display<UpgradesScreen>(AppScreen::UPGRADES_SCREEN);
}

void ViewController::goBack() {
    const auto& ids = history();
    // With a history of home, friends, gifts this asks for friends, and `recordInHistory` then
    // drops gifts. With fewer than two entries nothing happens. The id is copied because `ids` is
    // the history itself, which changes while `showScreen` still needs the id.
    if (ids.size() >= 2) instance().showScreen(std::string(ids[ids.size() - 2]), false);
}

Ptr<AppScreen> ViewController::getCurrentScreen() {
    return std::static_pointer_cast<AppScreen>(instance().navigator->activeScreen());
}

Ptr<AppScreen> ViewController::getPreviousScreen() {
    return instance().previousScreen;
}

Ptr<HomeScreen> ViewController::getHomeScreen() {
    return std::static_pointer_cast<HomeScreen>(instance().screen(AppScreen::HOME_SCREEN));
}

const std::vector<std::string>& ViewController::history() {
    return instance()._history;
}

bool ViewController::transitionInProgress() {
    return instance().navigator->inTransition();
}

Ptr<AppScreen> ViewController::screen(const std::string& id) const {
    return std::static_pointer_cast<AppScreen>(navigator->screen(id));
}

// Settles a request in one of four ways: the active screen is put on the stage anew, a request in
// the background is held, one during a slide is held or dropped, and any other is carried out at
// once. The history changes only in the last case, so a held request is not recorded until it is
// really shown.
void ViewController::showScreen(const std::string& id, bool goingForward) {
    previousScreen = getCurrentScreen();
    if (navigator->activeScreenId() == id) {
        // Leaving and joining the stage runs the screen's hooks again.
        const auto shown = previousScreen;
        navigator->removeChild(shown);
        navigator->addChild(shown);
    } else if (!BackgroundManager::appIsInForeground()) {
        // There is room for one id, so a later request in the background replaces an earlier one.
        screenToShowOnActivate = id;
        BackgroundManager::change.addOnce(this, &ViewController::onBackgroundChange);
    } else if (transitionInProgress()) {
        if (mustOutlastSlide(id)) screenToShowAfterSlide = id;
    } else {
        // The history comes first and the label last: `labelBackButton` reads the updated history
        // and expects the new screen to be the current one.
        recordInHistory(id, goingForward);
        navigator->showScreen(id);
        labelBackButton(goingForward);
    }
}

// A dropped tap can be repeated. A logout, or the end of a sign-in, cannot.
bool ViewController::mustOutlastSlide(const std::string& id) const {
    const std::string current = navigator->activeScreenId();
    const bool signingIn = current == AppScreen::LOGIN_SCREEN || current == AppScreen::WELCOME_SCREEN;
    // Login is kept whatever screen is active, home only when the login or welcome screen is. With
    // gifts active, a request for home during the slide is dropped.
    return id == AppScreen::LOGIN_SCREEN || (id == AppScreen::HOME_SCREEN && signingIn);
}

// Home starts the history afresh, so "back" cannot lead past it. From home, going forward to
// friends gives home, friends; going back from there gives home again. The last branch needs a
// history that is not empty, which `goBack` ensures by asking for two entries.
void ViewController::recordInHistory(const std::string& id, bool goingForward) {
    if (id == AppScreen::HOME_SCREEN) {
        _history = {id};
    } else if (goingForward) {
        _history.push_back(id);
    } else {
        _history.pop_back();
    }
}

void ViewController::labelBackButton(bool goingForward) {
    const auto shown = std::dynamic_pointer_cast<HeaderScreen>(getCurrentScreen());
    if (!shown) return;
    const bool canGoBack = _history.size() >= 2;
    // Going forward, the screen behind is the one just left. Going back, that one has been popped,
    // so the history is asked instead: after returning from gifts to friends in home, friends,
    // gifts, the label is home's and not that of gifts.
    const auto behind = goingForward ? previousScreen : canGoBack ? screen(_history[_history.size() - 2]) : nullptr;
    shown->displayBackButton(canGoBack, behind ? behind->backLabel : "");
}

void ViewController::onBackgroundChange() {
    // The held id is emptied before `showScreen` runs, so a new request can be held without being
    // wiped afterwards.
    if (BackgroundManager::appIsInForeground()) showScreen(std::exchange(screenToShowOnActivate, {}));
}

// A double tap on a friend must not buy whichever gift slides in under the finger.
void ViewController::onTransitionStart() {
    getCurrentScreen()->setTouchable(false);
    // The first screen has none before it.
    if (previousScreen) previousScreen->setTouchable(false);
}

void ViewController::onTransitionComplete() {
    getCurrentScreen()->setTouchable(true);
    if (previousScreen) previousScreen->setTouchable(true);
    // The exchange leaves `bg` null, which tells `draw` to stop sizing it. Waiting for the end of
    // the transition keeps the gradient behind the screens while they move.
    if (navigator->activeScreenId() == AppScreen::HOME_SCREEN) removeChild(std::exchange(bg, nullptr), true);
    // This comes last because it may start another slide, which turns touches off again; the lines
    // above would undo that if they ran after it.
    if (!screenToShowAfterSlide.empty()) showScreen(std::exchange(screenToShowAfterSlide, {}));
}

}  // namespace ui
