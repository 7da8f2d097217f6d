/*
 * Hands each request straight to the shared native alert, keeping no state or queue of its own;
 * the callbacks are taken by value and moved on.
 */
#include "ui/popups/DialogPopupManager.h"

#include "nativeExtensions/NativeAlert.h"

namespace ui {

void DialogPopupManager::showAlert(const std::string& title, const std::string& message, const std::string& btnLeftStr,
                                   Callback<> btnLeftCallback, const std::string& btnRightStr,
                                   Callback<> btnRightCallback) {
    nativeExtensions::NativeAlert::instance().showAlert(title, message, btnLeftStr, std::move(btnLeftCallback),
                                                        btnRightStr, std::move(btnRightCallback));
}

}  // namespace ui
