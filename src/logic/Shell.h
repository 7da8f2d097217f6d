#pragma once

#include <array>
#include <optional>
#include <string>

#include "logic/Prelude.h"
#include "platform/core/Clock.h"
#include "platform/core/Signal.h"

namespace logic {

class Collectible;
class WonderModel;

// A native alert with one button, or two when `rightLabel` is given. A button closes it, then runs its callback.
struct Alert {
    std::string title;
    std::string message;
    std::string leftLabel = "OK";
    Callback<> onLeft;
    std::string rightLabel;
    Callback<> onRight;
};

// A full-screen popup over an overlay background. Lengths are design pixels.
struct Popup {
    std::array<uint32_t, 2> gradient{};
    std::string picture;
    double picturePivotY = 0;
    std::string title;
    std::string text;
    double panelWidth = 0;
    // Runs as it comes on screen, after the popups queued before it have gone.
    Callback<> onShowing;
};

enum class StageQuality { Medium, High };

// Everything that the rules and the start-up chain ask of the screen. The UI implements it; tests fake it.
class Shell {
public:
    virtual ~Shell() = default;

    // Throws when no shell is set.
    static Shell& get();
    // The caller keeps the shell alive until it sets another, or null.
    static void set(Shell* shell);

    // Screens.
    virtual void displayHomeScreen() = 0;
    virtual void displayLoginScreen() = 0;
    // Starts the welcome tutorial, which ends in its own login view.
    virtual void displayWelcome() = 0;
    // "homeScreen", "giftsScreen" and so on; none before the first screen.
    virtual std::optional<std::string> currentScreenId() const = 0;

    // Waiting and telling.
    virtual void displayLoading(bool withBackground = false) = 0;
    virtual void hideLoading() = 0;
    // `icon` is a picture name, or empty for none.
    virtual void showToaster(const std::string& text, const std::string& icon = {}) = 0;
    virtual void showAlert(const Alert& alert) = 0;
    virtual void showPopup(const Popup& popup) = 0;
    // `onConfirm` runs when the player agrees to be asked for the friends permission again.
    virtual void displayGrantFriendsListPopup(Callback<> onConfirm) = 0;

    // Plays a wonder and answers its end signal, which is dispatched once, later, with whether it was caught.
    // The wonders view leaves after a wonder that `isLast`.
    virtual Ptr<Signal<bool>> startWonder(const Ptr<WonderModel>& wonder, bool isLast = true) = 0;
    // Whether the wonders view is in use: from `startWonder` until it has left after the last wonder of a run.
    virtual bool wondersViewIsUp() const = 0;

    // Queues the celebration of a completed family, given by its regular.
    virtual void addNewFamilyComplete(const Ptr<Collectible>& regular) = 0;
    // The next level change shows no animation.
    virtual void preventNextLevelUpAnimation() = 0;
    // The bot is repaired when the recap of the opening under way closes.
    virtual void repairZorodOnRecapClose() = 0;

    // Some Android devices come back from the background with a frozen picture. Changing the quality and moving
    // one white pixel from the top of the stage to its bottom makes them draw again.
    virtual void setStageQuality(StageQuality quality) = 0;
    virtual void sweepWakeUpPixel(Millis duration) = 0;
};

}  // namespace logic
