/*
 * Drives a repeating tick with one scheduled call at a time: `start` schedules `fire`, and a
 * `fire` that is not the last schedules its successor before listeners run, so a listener may stop
 * or restart the timer.
 */
#include "platform/core/Timer.h"

namespace platform {

Timer::Timer(Millis interval, int repeatCount) : _interval(interval), _repeatCount(repeatCount) {}

Timer::~Timer() {
    stop();
}

void Timer::start() {
    if (_running) return;
    _running = true;
    scheduleAt(loop().clock().elapsed() + _interval);
}

void Timer::stop() {
    _running = false;
    nextTick.cancel();
}

void Timer::reset() {
    stop();
    _currentCount = 0;
}

void Timer::restart() {
    reset();
    start();
}

void Timer::setInterval(Millis interval) {
    _interval = interval;
    if (!_running) return;
    stop();
    start();
}

void Timer::scheduleAt(Millis time) {
    due = time;
    nextTick = loop().at(due, {unowned, [this] { fire(); }});
}

void Timer::fire() {
    const bool last = ++_currentCount >= _repeatCount && _repeatCount > 0;
    if (last) {
        _running = false;
    } else {
        // Ticks missed in a long frame are dropped, not made up for in a burst.
        const Millis now = loop().clock().elapsed();
        // At interval 100, a tick due at 200 but handled at 230 is followed by one at 300; handled
        // at 350, by one at 450.
        scheduleAt(due + _interval >= now ? due + _interval : now + _interval);
    }
    const Weak<bool> alive = lifeline;
    tick.dispatch();
    if (last && !alive.expired()) complete.dispatch();
}

}  // namespace platform
