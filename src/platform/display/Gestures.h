#pragma once

#include "platform/display/DisplayObject.h"

namespace platform {

// Watches one finger at a time on an object, without taking the touch from anyone. It works for as long as its
// maker keeps it: `tap = make<TapGesture>(Stage::current());`.
class Gesture : public Object {
public:
    void init() override;

    // Switching it off forgets the finger that is down.
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);

    Signal<const Touch&> recognized;

protected:
    explicit Gesture(DisplayObject& target);

    enum class Verdict { Undecided, Failed, Recognized };
    // Judges each move of the finger, and its lifting.
    virtual Verdict judge(const Touch& touch, double slop) const = 0;

private:
    void onTouch(const Touch& touch);

    Weak<DisplayObject> target;
    std::optional<int> finger;
    bool _enabled = true;
};

// A finger that is lifted where it went down, within a second and a half.
class TapGesture : public Gesture {
public:
    explicit TapGesture(DisplayObject& target) : Gesture(target) {}

protected:
    Verdict judge(const Touch& touch, double slop) const override;
};

enum class SwipeDirection { Left, Right, Up, Down };

// A quick stroke in one direction, recognised while the finger is still down.
class SwipeGesture : public Gesture {
public:
    SwipeGesture(DisplayObject& target, SwipeDirection direction) : Gesture(target), direction(direction) {}

protected:
    Verdict judge(const Touch& touch, double slop) const override;

private:
    SwipeDirection direction;
};

}  // namespace platform
