#include "platform/controls/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr double ELASTICITY = 1.0 / 3;    // The share of a drag that is followed past an end.
constexpr double COASTING_SECONDS = 0.5;  // A glide loses 63% of its speed in this time.
constexpr double SPRING_RATE = 14;        // Per second; back at the end in about half a second.
constexpr double RESTING_SPEED = 15;
constexpr Millis THROW_WINDOW = 100ms;  // Only the end of a drag decides the speed of the throw.

}  // namespace

double ScrollAxis::overshoot() const {
    return _position - std::clamp(_position, 0.0, _maximum);
}

void ScrollAxis::setPosition(double position) {
    if (gliding()) stop();
    recent.clear();
    _position = std::isfinite(position) ? position : 0;
}

void ScrollAxis::setMaximum(double maximum) {
    _maximum = std::max(0.0, maximum);
    if (motion == Motion::Resting) stop();
}

void ScrollAxis::stop() {
    motion = Motion::Resting;
    _velocity = 0;
    _position = std::clamp(_position, 0.0, _maximum);
}

void ScrollAxis::grab(Millis time) {
    motion = Motion::Held;
    _velocity = 0;
    recent = {{time, _position}};
}

void ScrollAxis::drag(double distance, Millis time) {
    _position += overshoot() * (1 / ELASTICITY - 1) + distance;
    _position -= overshoot() * (1 - ELASTICITY);
    recent.push_back({time, _position});
}

void ScrollAxis::release(Millis time) {
    std::erase_if(recent, [time](const Sample& sample) { return time - sample.time > THROW_WINDOW; });
    const double seconds = recent.empty() ? 0 : inSeconds(time - recent.front().time);
    _velocity = seconds > 0 && overshoot() == 0 ? (_position - recent.front().position) / seconds : 0;
    motion = Motion::Gliding;
}

void ScrollAxis::advance(double seconds) {
    if (!gliding()) return;
    const bool leavesAnEnd = (_position <= 0 && _velocity < 0) || (_position >= _maximum && _velocity > 0);
    if (overshoot() != 0 || leavesAnEnd) {
        springBack(seconds);
    } else {
        coast(seconds);
    }
    if (std::abs(_velocity) < RESTING_SPEED && std::abs(overshoot()) < 0.5) stop();
}

void ScrollAxis::coast(double seconds) {
    const double reach = _velocity * COASTING_SECONDS * (1 - std::exp(-seconds / COASTING_SECONDS));
    const double arrival = std::clamp(_position + reach, 0.0, _maximum);
    _velocity -= (arrival - _position) / COASTING_SECONDS;
    _position = arrival;
}

// A critically damped spring, solved exactly so that the length of a frame does not matter.
void ScrollAxis::springBack(double seconds) {
    const double stretch = overshoot();
    const double drift = _velocity + SPRING_RATE * stretch;
    const double decay = std::exp(-SPRING_RATE * seconds);
    _position += (stretch + drift * seconds) * decay - stretch;
    _velocity = (_velocity - SPRING_RATE * drift * seconds) * decay;
}

}  // namespace platform
