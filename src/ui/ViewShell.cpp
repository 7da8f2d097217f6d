/*
 * Passes requests for screens, overlays, toasts and popups on to the static operations of
 * `ViewController` and to the welcome and popup managers. Pictures and icons arrive as names and
 * are turned into images here. Two of the requests show nothing themselves: they set a flag for a
 * later event to act on. What goes through the view controller's layers needs
 * `ViewController::initLayers` to have run.
 */
#include "ui/ViewShell.h"

#include "ui/ViewController.h"
#include "ui/overlays/OverlayView.h"
#include "ui/overlays/opening/GiftsOpeningOverlay.h"
#include "ui/overlays/welcome/WelcomeManager.h"
#include "ui/popups/DialogPopupManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/AppScreen.h"

namespace ui {

void ViewShell::displayHomeScreen() {
    ViewController::displayHomeScreen();
}

void ViewShell::displayLoginScreen() {
    ViewController::displayLoginScreen();
}

void ViewShell::displayWelcome() {
    WelcomeManager::init();
}

std::optional<std::string> ViewShell::currentScreenId() const {
    const auto screen = ViewController::getCurrentScreen();
    // Empty until a first screen is active.
    return screen ? std::optional(screen->screenId()) : std::nullopt;
}

void ViewShell::displayLoading(bool withBackground) {
    ViewController::displayLoading(withBackground);
}

void ViewShell::hideLoading() {
    ViewController::hideLoading();
}

void ViewShell::showToaster(const std::string& text, const std::string& icon) {
    // An empty name means a toast without an icon, and no image is looked up. The delay and the
    // rest keep their defaults, so the toast stays for two seconds and a click calls nothing.
    ViewController::showToaster(text, icon.empty() ? nullptr : Assets::getImage(icon));
}

void ViewShell::showAlert(const Alert& alert) {
    DialogPopupManager::showAlert(alert.title, alert.message, alert.leftLabel, alert.onLeft, alert.rightLabel,
                                  alert.onRight);
}

void ViewShell::showPopup(const Popup& popup) {
    const auto picture = Assets::getImage(popup.picture);
    // The lookup may yield nothing; the popup is then shown without a picture.
    if (picture) picture->setPivotY(byCs(popup.picturePivotY));
    const auto background = make<OverlayView>(popup.gradient[0], popup.gradient[1]);
    // The background enters the stage only when the popup's turn comes.
    if (popup.onShowing) background->addedToStage.addOnce(popup.onShowing);
    PopupManager::showPopup({.background = background,
                             .contentImage = picture,
                             .titleHtmlText = popup.title,
                             .primaryHtmlText = popup.text,
                             .panelWidth = byCs(popup.panelWidth)});
}

void ViewShell::displayGrantFriendsListPopup(Callback<> onConfirm) {
    ViewController::displayGrantFriendsListPopup(std::move(onConfirm));
}

Ptr<Signal<bool>> ViewShell::startWonder(const Ptr<WonderModel>& wonder, bool isLast) {
    return ViewController::startWonder(wonder, isLast);
}

bool ViewShell::wondersViewIsUp() const {
    return ViewController::wondersViewIsUp();
}

void ViewShell::addNewFamilyComplete(const Ptr<Collectible>& regular) {
    ViewController::addNewFamilyComplete(regular);
}

void ViewShell::preventNextLevelUpAnimation() {
    // A flag and not a count: two calls before a level change still suppress one animation. The
    // start of a new game session clears it.
    ViewController::preventLevelUpAnimation = true;
}

void ViewShell::repairZorodOnRecapClose() {
    GiftsOpeningOverlay::displayZorodRepairOnRecapClose = true;
}

// Our renderer has one quality, so the moving pixel alone makes the stage draw again.
void ViewShell::setStageQuality(StageQuality) {}

void ViewShell::sweepWakeUpPixel(Millis duration) {
    // The pixel takes no touches, as it lies over the game and would catch taps on its way down.
    // It removes itself on arrival, so repeated sweeps leave nothing behind.
    const auto pixel = Stage::current().nativeLayer().add<Quad>(1, 1, Colors::WHITE);
    pixel->setTouchable(false);
    // The lambda captures a plain pointer, so it does not itself keep the pixel alive.
    Tween::to(pixel, inSeconds(duration), {prop::y(sH())}).onComplete(pixel, [self = pixel.get()] {
        self->removeFromParent(true);
    });
}

}  // namespace ui
