#include "ui/popups/PopupManager.h"

#include <deque>

namespace ui {

namespace {

Weak<PopupView> popupView;
// The first is the one on screen.
std::deque<PopupOptions> popups;

void onShown() {
    const Callback<> callback = popups.front().onShownCallback;
    callback();
}

void onHidden() {
    // It keeps its place meanwhile, so that a popup which its callback asks for goes to the back of the queue.
    popups.front().onCompleteCallback();
    popups.pop_front();
    if (!popups.empty()) PopupManager::view()->show(popups.front());
}

}  // namespace

Ptr<PopupView> PopupManager::init() {
    const auto view = make<PopupView>();
    view->showComplete.add(onShown);
    view->hideComplete.add(onHidden);
    popupView = view;
    popups.clear();
    return view;
}

Ptr<PopupView> PopupManager::view() {
    return popupView.lock();
}

void PopupManager::setSize(double width, double height) {
    view()->setSize(width, height);
}

void PopupManager::showPopup(PopupOptions popup) {
    popups.push_back(std::move(popup));
    if (popups.size() == 1) view()->show(popups.front());
}

void PopupManager::hideCurrentPopup(bool animate) {
    view()->hide(animate);
}

}  // namespace ui
