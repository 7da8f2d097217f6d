/*
 * Plays the screen for the game logic: it holds a wonder or an alert until the test ends it. The
 * first wonder of a series pauses `WondersManager`, and only the end of one marked as last resumes
 * it.
 */
#include "support/logic/FakeShell.h"

#include "logic/managers/game/WondersManager.h"

namespace test {

using namespace logic;

Ptr<Signal<bool>> FakeShell::startWonder(const Ptr<WonderModel>& model, bool isLast) {
    // A start during a running wonder is ignored and returns the running one's signal.
    if (wonder) return wonderEnded;
    wonder = model;
    wonderIsLast = isLast;
    if (!std::exchange(viewIsUp, true)) WondersManager::pause();
    return wonderEnded = std::make_shared<Signal<bool>>();
}

void FakeShell::endWonder(bool caught) {
    if (!std::exchange(wonder, nullptr)) throw std::runtime_error("No wonder is on screen");
    viewIsUp = !wonderIsLast;
    if (wonderIsLast) WondersManager::resume();
    // The fields are cleared before the dispatch, so a listener can start the next wonder.
    std::exchange(wonderEnded, nullptr)->dispatch(caught);
}

Alert FakeShell::dismissAlert() {
    if (alerts.empty()) throw std::runtime_error("No alert is up");
    const Alert alert = alerts.front();
    // Removed before `onLeft` runs, so that the callback finds the list without it.
    alerts.erase(alerts.begin());
    alert.onLeft();
    return alert;
}

}  // namespace test
