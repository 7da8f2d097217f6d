/*
 * Swaps screens of the navigator's size, sliding or at once. showScreen updates the stack, makes
 * the new screen active and keeps the old one as outgoing, which marks a transition;
 * finishTransition ends it on either path.
 */
#include "platform/controls/ScreenNavigator.h"

#include <algorithm>

#include "platform/display/Props.h"
#include "platform/display/Stage.h"

namespace platform {

ScreenNavigator::ScreenNavigator() {
    setMeasuredSize(Stage::current().width(), Stage::current().height());
}

void ScreenNavigator::addScreen(const std::string& id, const Ptr<Screen>& screen) {
    screen->_screenId = id;
    screens[id] = screen;
}

Ptr<Screen> ScreenNavigator::screen(const std::string& id) const {
    return screens.contains(id) ? screens.at(id) : nullptr;
}

Ptr<Screen> ScreenNavigator::showScreen(const std::string& id) {
    // An unknown id throws here, before any state has changed.
    const auto incoming = screens.at(id);
    while (inTransition()) finishTransition();
    if (incoming == active) return incoming;

    const int side = updateStack(id);
    outgoing = std::exchange(active, incoming);
    const bool slides = !std::exchange(skipNext, false) && outgoing;
    // An earlier slide may have left the screen off to one side, and the tween in slide takes the
    // present x as its goal.
    incoming->setX(0);
    incoming->setSize(width(), height());
    if (slides) slide(side);
    transitionStart.dispatch();
    // A listener of transitionStart may have shown yet another screen; then active is that one,
    // and finishing is left to the inner call.
    addChild(active);
    if (!slides && active == incoming) finishTransition();
    return incoming;
}

int ScreenNavigator::updateStack(const std::string& incomingId) {
    const auto stacked = std::ranges::find(stack, incomingId);
    if (stacked != stack.end()) {
        // Going back drops the target and all stacked after it: from C with A and B stacked,
        // showing A empties the stack.
        stack.erase(stacked, stack.end());
        return -1;
    }
    if (active) stack.push_back(active->screenId());
    return 1;
}

void ScreenNavigator::slide(int side) {
    slideOut = Tween::to(outgoing, SLIDE_SECONDS, {prop::x(-side * width())});
    slideIn = Tween::from(active, SLIDE_SECONDS, {prop::x(side * width())});
    slideIn.onComplete(this, &ScreenNavigator::finishTransition);
}

void ScreenNavigator::finishTransition() {
    slideIn.kill();
    slideOut.kill();
    active->setX(0);
    removeChild(std::exchange(outgoing, nullptr));
    transitionComplete.dispatch();
}

void ScreenNavigator::draw() {
    if (active) active->setSize(width(), height());
}

}  // namespace platform
