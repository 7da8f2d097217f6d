/*
 * Drives the program frame by frame. Timed calls wait in a map sorted by due time and next-frame
 * calls in a list; `runFrame` works through both before it dispatches the frame signals. A
 * `ScheduledCall` refers weakly to the callback that the map owns, so it can outlive the call.
 */
#include "platform/core/EventLoop.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Host.h"
#include "platform/core/Http.h"

namespace platform {

namespace {
EventLoop* current = nullptr;
}

EventLoop& loop() {
    if (!current) throw std::logic_error("There is no event loop.");
    return *current;
}

Host& host() {
    return loop().host();
}

void ScheduledCall::cancel() {
    // Empties the shared callback in place; the map entry stays until it falls due.
    if (const auto call = callback.lock()) *call = {};
}

bool ScheduledCall::pending() const {
    const auto call = callback.lock();
    return call && *call;
}

// `seams` is declared before `lastFrame`, so `clock()` already works here.
EventLoop::EventLoop(Seams seams) : seams(std::move(seams)), lastFrame(clock().elapsed()) {
    if (current) throw std::logic_error("There is an event loop already.");
    current = this;
}

EventLoop::~EventLoop() {
    // What these hold may still use the loop as it dies.
    std::exchange(scheduled, {});
    std::exchange(nextFrameCalls, {});
    current = nullptr;
}

void EventLoop::runFrame() {
    // Taken before anything else runs, so calls added during this turn wait for the next one.
    const auto calls = std::exchange(nextFrameCalls, {});
    transport().poll();
    runDueCalls();
    for (const auto& call : calls) call();

    const Millis now = clock().elapsed();
    enterFrame.dispatch(inSeconds(now - std::exchange(lastFrame, now)));
    exitFrame.dispatch();
}

void EventLoop::runDueCalls() {
    // Taken out first, so that a call that schedules itself again waits for the next frame.
    const auto end = scheduled.upper_bound(clock().elapsed());
    std::vector<Ptr<Callback<>>> due;
    for (auto entry = scheduled.begin(); entry != end; ++entry) due.push_back(std::move(entry->second));
    scheduled.erase(scheduled.begin(), end);
    // Emptied before it runs, so `pending` is already false inside the call. A call can still
    // cancel a later one of the same batch.
    for (const auto& call : due) std::exchange(*call, {})();
}

ScheduledCall EventLoop::after(Millis delay, Callback<> callback) {
    return at(clock().elapsed() + std::max(delay, 0ms), std::move(callback));
}

ScheduledCall EventLoop::at(Millis due, Callback<> callback) {
    return ScheduledCall(scheduled.emplace(due, std::make_shared<Callback<>>(std::move(callback)))->second);
}

void EventLoop::nextFrame(Callback<> callback) {
    nextFrameCalls.push_back(std::move(callback));
}

void EventLoop::setActive(bool active) {
    // The new state is stored before the signal goes out, so listeners see it in `active()`.
    if (active == std::exchange(_active, active)) return;
    (active ? activate : deactivate).dispatch();
}

}  // namespace platform
