#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/core/Object.h"
#include "platform/display/Touch.h"

namespace platform {

class Stage;

// Turns the host's fingers and mouse into touches. A touch stays with the object on which it began and with that
// object's parents of that moment, wherever it moves.
class TouchRouter {
public:
    explicit TouchRouter(Stage& stage) : stage(stage) {}

    // Called by the host, with points on the stage. Each finger that is down has its own id.
    void press(int id, Point position);
    void move(int id, Point position);
    void release(int id, Point position);
    void hover(Point position);
    void endHover();
    void turnWheel(Point position, double steps);
    void cancelAll();

    // Takes a touch away from everything inside `claimant`, which sees it cancelled. A scroller does this when a
    // press turns into a drag.
    void claim(int id, const DisplayObject& claimant);

    // How far, in stage pixels, a finger may stray and still count as holding still.
    double slop() const;

private:
    // From the innermost object outwards.
    using Chain = std::vector<Weak<DisplayObject>>;

    struct Contact {
        Touch touch;
        Chain chain;
    };

    Chain chainAt(Point position) const;
    int tapCountAt(Point position, Millis time) const;
    void step(int id, TouchPhase phase, Point position);
    void deliver(const Ptr<Contact>& contact);
    void retarget(Chain chain, Point position);

    Stage& stage;
    std::map<int, Ptr<Contact>> contacts;
    Chain hovered;
    std::optional<Touch> lastPress;
};

}  // namespace platform
