#pragma once

#include <deque>

#include "platform/controls/Control.h"
#include "platform/core/Json.h"
#include "ui/Prelude.h"

namespace platform {
class ScreenNavigator;
}

namespace logic {
class Collectible;
class GiftModel;
class LevelModel;
class PendingGiftsBundle;
class UpgradeModel;
class WonderModel;
}  // namespace logic

namespace ui {

class AppScreen;
class DebugView;
class Footer;
class GradientBackground;
class HomeScreen;
class LoadingOverlay;
class Toaster;
class WondersView;

// An analytics event that is sent later.
struct TrackingRecord {
    std::string eventName;
    Json properties;
};

// The root of all that the game shows: the screens with their back history, the footer, and whatever lies over them.
// One exists at a time, and the static operations act on it.
class ViewController : public Control {
public:
    ViewController();
    ~ViewController() override;

    // Throws when there is none.
    static ViewController& instance();
    // Builds the fixed layers. It needs the assets.
    static void initLayers();

    // Screens. Each is made when first asked for, and kept. A request in the background waits for the app's return.
    // One during a slide is dropped, unless it leads into or out of the sign-in.
    static void displayWelcomeScreen();
    static void displayLoginScreen();
    static void displayHomeScreen();
    static void displayGiftsScreen();
    static void displayFriendsScreen();
    static void displayCollectionScreen();
    static void displayCollectionDetailsScreen();
    static void displayFindMorePlayersScreen();
    // The tabs are 0 for fast forward, 1 for alwaysZindy and 2 for wonder packs. The record is tracked with the next
    // upgrade that is granted.
    static void displayUpgradesScreen(int tabId = 0, std::optional<TrackingRecord> toTrackOnPurchase = {});
    static void goBack();

    // Null until there is one.
    static Ptr<AppScreen> getCurrentScreen();
    static Ptr<AppScreen> getPreviousScreen();
    static Ptr<HomeScreen> getHomeScreen();
    // The ids of the screens that "back" leads through, the current one last.
    static const std::vector<std::string>& history();
    static bool transitionInProgress();
    static double appWidth();
    static double appHeight();

    // Made, invisible, when first read.
    static Ptr<Footer> footer();

    // Plays a wonder and answers its end signal, which tells whether it was caught.
    static Ptr<Signal<bool>> startWonder(const Ptr<WonderModel>& wonder, bool isLast = true);
    static bool wondersViewIsUp();

    // Overlays. Each goes on top of the root, and removes itself when it closes.
    static void displayOpeningGiftsAnimation(const Ptr<PendingGiftsBundle>& bundle, bool fromDebugView = false);
    // The family is celebrated after the next opening of a friend's gifts, or the next run of wonders.
    static void addNewFamilyComplete(const Ptr<Collectible>& regular);
    // Blocks all touches, and shows the overlay 3.5 s later.
    static void displayLevelingUpAnimation(const Ptr<LevelModel>& previousLevel, const Ptr<LevelModel>& newLevel);
    static void displayUpgradeSuccessOverlay(const Ptr<UpgradeModel>& upgrade);
    // Or, when no match is left, the popup that says so.
    static void displaySmartMatchOverlay(const Ptr<GiftModel>& gift = nullptr);
    static void displayUpgradesInvitePopup(const std::string& text, int tabId = 0);
    static void displayGoalHelpPopup(const std::string& text);
    static void displayGrantFriendsListPopup(Callback<> onConfirm);
    static void displayChatButtonTip();
    static void displaySettings();
    static void displayDebug();

    static void displayLoading(bool withBackground = false);
    static void hideLoading();
    // The text is shown as it is. The delay is in seconds.
    static void showToaster(const std::string& labelText, Ptr<DisplayObject> icon = nullptr, double delay = 2,
                            bool stayDown = false, Callback<> clickCallback = {});

    // The next level change shows nothing.
    static inline bool preventLevelUpAnimation = false;

protected:
    void draw() override;

private:
    // Makes the screen if need be, and asks for it.
    template <class ScreenType>
    static void display(const std::string& id);
    Ptr<AppScreen> screen(const std::string& id) const;
    void showScreen(const std::string& id, bool goingForward = true);
    bool mustOutlastSlide(const std::string& id) const;
    void recordInHistory(const std::string& id, bool goingForward);
    void labelBackButton(bool goingForward);
    void onBackgroundChange();
    void onTransitionStart();
    void onTransitionComplete();

    void onGameSessionReady();
    void onWonderRemoved();
    void onZorodStateChange();
    void celebrateNextFamily();

    Ptr<GradientBackground> bg;  // Behind the start-up, until the first home screen.
    Ptr<ScreenNavigator> navigator;
    Ptr<AppScreen> previousScreen;
    std::vector<std::string> _history;
    std::string screenToShowOnActivate;
    std::string screenToShowAfterSlide;
    Ptr<Footer> _footer;

    Ptr<WondersView> wondersView;
    Ptr<DebugView> debugView;
    Ptr<Toaster> toaster;
    Ptr<LoadingOverlay> loadingOverlay;
    std::deque<Ptr<Collectible>> newFamilyCompleteToDisplay;
};

}  // namespace ui
