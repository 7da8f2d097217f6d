#pragma once

#include "platform/core/Signal.h"

namespace platform {

class DisplayObject;

// A display object's per-frame signal. Only objects that have had a listener are enlisted, so that a frame does
// not have to walk the whole display list.
class FrameSignal : public Signal<double> {
public:
    explicit FrameSignal(DisplayObject& object) : object(object) {}

    template <class... Listener>
    void add(Listener&&... listener) {
        Signal::add(std::forward<Listener>(listener)...);
        enlist();
    }

    template <class... Listener>
    void addOnce(Listener&&... listener) {
        Signal::addOnce(std::forward<Listener>(listener)...);
        enlist();
    }

    // Dispatches the signal of every object on the stage.
    static void dispatchAll(double seconds);

private:
    void enlist();

    DisplayObject& object;
    bool enlisted = false;
};

}  // namespace platform
