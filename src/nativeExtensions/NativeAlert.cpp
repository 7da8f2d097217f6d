/*
 * Shows alerts through the extension and files both callbacks under a counted id, which comes back
 * with the button's status.
 */
#include "nativeExtensions/NativeAlert.h"

namespace nativeExtensions {

void NativeAlert::showAlert(const std::string& title, const std::string& message, const std::string& leftText,
                            Callback<> onLeft, const std::string& rightText, Callback<> onRight) {
    const auto alertId = std::to_string(++alertCount);
    unanswered[alertId] = {std::move(onLeft), std::move(onRight)};
    call("showAlert", title, message, leftText, rightText, alertId);
}

void NativeAlert::onStatus(const std::string& code, const std::string& alertId) {
    // Other codes must leave before extract(), which would drop the callbacks of an alert still
    // open.
    if (code != "LEFT_BUTTON" && code != "RIGHT_BUTTON") return;
    if (const auto alert = unanswered.extract(alertId)) alert.mapped()[code == "LEFT_BUTTON" ? 0 : 1]();
}

}  // namespace nativeExtensions
