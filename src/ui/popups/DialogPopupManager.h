#pragma once

#include <string>

#include "platform/core/Callback.h"
#include "ui/Prelude.h"

namespace ui {

// The game's one way to put up the device's own alert box.
class DialogPopupManager {
public:
    // Returns at once. A button closes the alert, then calls back. An empty right text means one button.
    static void showAlert(const std::string& title, const std::string& message, const std::string& btnLeftStr = "OK",
                          Callback<> btnLeftCallback = {}, const std::string& btnRightStr = {},
                          Callback<> btnRightCallback = {});
};

}  // namespace ui
