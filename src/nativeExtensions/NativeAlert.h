#pragma once

#include <array>
#include <map>

#include "nativeExtensions/ExtensionWrapper.h"

namespace nativeExtensions {

// The device's own alert box. Alerts asked for while one is up wait their turn.
class NativeAlert : public ExtensionWrapper {
public:
    NativeAlert() : ExtensionWrapper(extensionId::ALERT) {}
    static NativeAlert& instance() { return singleWrapper<NativeAlert>(); }

    // Returns at once. A button closes the alert, then calls back. An empty right text means one button.
    void showAlert(const std::string& title, const std::string& message, const std::string& leftText = "OK",
                   Callback<> onLeft = {}, const std::string& rightText = {}, Callback<> onRight = {});

private:
    void onStatus(const std::string& code, const std::string& alertId) override;

    // The left and right callbacks of each unanswered alert, by its id.
    std::map<std::string, std::array<Callback<>, 2>> unanswered;
    int alertCount = 0;
};

}  // namespace nativeExtensions
