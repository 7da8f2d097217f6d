// Eight hours of play on the real screens, to see whether memory is given back.

#include <stdexcept>

#include "Choices.h"
#include "Measuring.h"
#include "Scenes.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "support/logic/Game.h"
#include "support/ui/Catching.h"
#include "ui/ViewController.h"
#include "ui/overlays/OverlayView.h"
#include "ui/overlays/wonders/Wonder.h"
#include "ui/popups/PopupView.h"
#include "ui/screens/AppScreen.h"

namespace bench {

using namespace test;

namespace {

constexpr Millis LONG_FRAME = 100ms;
constexpr Millis TURN = 500ms;
constexpr Point BIG_BUTTON{320, 1043};

class TirelessPlayer : public Player {
public:
    TirelessPlayer() : Player({.samples = true}) {
        network->recording = false;
        signInWith({.received = {{"1001", 1}}, .tipsClosed = true});
    }

    void playFor(Millis time) {
        for (const Millis end = clock->elapsed() + time; clock->elapsed() < end;) {
            takeTurn();
            advance(TURN, LONG_FRAME);
            stage->batch();
            if (++turns % TURNS_PER_PICTURE == 0) pixels();
            device->forgetNotes();  // What the test device notes is no part of the game.
        }
    }

    // Plays on until the player is at home with nothing over it and no wonder about, and then keeps still for
    // a few seconds, so that glows, bursts and tweens end and their buffers are what the game keeps at rest. Starts
    // over when anything comes up meanwhile. Ends with a picture drawn at rest.
    void comeToRest() {
        const Millis limit = clock->elapsed() + 10min;
        for (Millis still{0}; still < STILLNESS;) {
            if (clock->elapsed() > limit) throw std::runtime_error("The player found no rest");
            if (atRest()) {
                still += TURN;
            } else {
                still = 0ms;
                leadHome();
            }
            advance(TURN, LONG_FRAME);
            stage->batch();
            device->forgetNotes();
        }
        pixels();
    }

    int giftsSent = 0;
    int bundlesOpened = 0;

private:
    static constexpr Millis STILLNESS = 5s;
    static constexpr int TURNS_PER_PICTURE = 40;
    static constexpr int TURNS_PER_STROLL = 600;
    static constexpr int PATIENT_TURNS = 60;

    void takeTurn() {
        if (const auto wonder = wonderInReach(*this)) return tap(*wonder);
        if (ViewController::transitionInProgress() || !stage->touchable()) return;
        if (ViewController::wondersViewIsUp()) return tap(center());  // A new catch stays until it is tapped.
        if (const auto overlay = find<OverlayView>()) return dismiss(*overlay);
        turnsUnderOverlay = 0;
        if (const auto popup = find<PopupView>(); popup && popup->touchable()) return tap(center());
        if (ViewController::getCurrentScreen()->screenId() != AppScreen::HOME_SCREEN) return lookAndLeave();
        playAtHome();
    }

    // Most overlays close at a tap. Those that wait for one of their buttons are taken away.
    void dismiss(OverlayView& overlay) {
        if (++turnsUnderOverlay < PATIENT_TURNS) return tap(center());
        turnsUnderOverlay = 0;
        overlay.removeFromParent(true);
    }

    void playAtHome() {
        const auto& bundles = GiftsManager::pendingGiftsBundles;
        if (canClaimGoal()) {
            Game::claimGoal();
        } else if (!bundles.empty()) {
            ++bundlesOpened;
            ViewController::displayOpeningGiftsAnimation(Ptr(bundles.front()));
        } else if (giftToSend()) {
            ViewController::displayGiftsScreen();
        } else if (turns / TURNS_PER_STROLL > strolls) {
            stroll();
        } else {
            tap(BIG_BUTTON);
        }
    }

    bool atRest() const {
        return isOn(AppScreen::HOME_SCREEN) && stage->touchable() && !ViewController::wondersViewIsUp() &&
               !find<Wonder>() && !find<OverlayView>() && !find<PopupView>();
    }

    // Catches what comes, closes what is over the home screen, and goes home; taps nothing else.
    void leadHome() {
        if (const auto wonder = wonderInReach(*this)) return tap(*wonder);
        if (ViewController::transitionInProgress() || !stage->touchable()) return;
        if (ViewController::wondersViewIsUp()) return tap(center());
        if (const auto overlay = find<OverlayView>()) return dismiss(*overlay);
        turnsUnderOverlay = 0;
        if (const auto popup = find<PopupView>(); popup && popup->touchable()) return tap(center());
        if (!isOn(AppScreen::HOME_SCREEN)) ViewController::displayHomeScreen();
    }

    void stroll() {
        constexpr void (*DESTINATIONS[])() = {ViewController::displayCollectionScreen,
                                              ViewController::displayFriendsScreen,
                                              [] { ViewController::displayUpgradesScreen(); }};
        DESTINATIONS[strolls++ % std::size(DESTINATIONS)]();
    }

    void lookAndLeave() {
        turnWheel(center(), -5);
        const auto gift = giftToSend();
        if (!gift) return ViewController::displayHomeScreen();
        ++giftsSent;
        GiftsManager::sendGift(gift, nextRecipient(), "gift_shop_gifts", "friend");
        advance(4s, LONG_FRAME);
    }

    int turns = 0;
    int turnsUnderOverlay = 0;
    int strolls = 0;
};

}  // namespace

Json longSession() {
    TirelessPlayer player;
    player.playFor(1h);
    player.comeToRest();
    const double afterFirstHour = residentMegabytes();
    player.playFor(6h);
    const int openedBeforeLastHour = player.bundlesOpened;
    player.playFor(1h);
    player.comeToRest();
    const double afterLastHour = residentMegabytes();
    player.shot("bench-session");
    EXPECT_GT(player.bundlesOpened, openedBeforeLastHour) << "The player got stuck";
    return {{"memory_growth_mb", afterLastHour - afterFirstHour}, {"session_resident_first_mb", afterFirstHour},
            {"session_resident_last_mb", afterLastHour},          {"session_gifts_sent", player.giftsSent},
            {"session_bundles_opened", player.bundlesOpened},     {"session_level", ProfileManager::levelInt()}};
}

}  // namespace bench
