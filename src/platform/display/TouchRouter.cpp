/*
 * Turns presses, moves and releases into events for a chain of objects, from the innermost
 * outwards. A press records the chain under the finger, and later steps of that id go to what is
 * left of it. Hovering keeps a separate chain that is compared with the new one at each call.
 * Listeners may remove objects, claim the touch or press again during a dispatch, so state is
 * updated before events go out.
 */
#include "platform/display/TouchRouter.h"

#include <algorithm>

#include "platform/core/EventLoop.h"
#include "platform/display/Stage.h"

namespace platform {

namespace {

using Chain = std::vector<Weak<DisplayObject>>;

constexpr Millis DOUBLE_TAP_TIME = 300ms;
constexpr int MOUSE_HOVER_ID = -1;

double distance(Point from, Point to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

bool includes(const Chain& chain, const DisplayObject& object) {
    return std::ranges::any_of(chain, [&](const auto& link) { return link.lock().get() == &object; });
}

// Takes the objects that match out of the chain and answers them; the dead are dropped.
Chain extract(Chain& chain, const std::function<bool(const DisplayObject&)>& matches) {
    Chain taken;
    // Emptying the chain first lets the survivors go back into it, in their old order, while the
    // loop walks the former list.
    for (const auto& link : std::exchange(chain, {})) {
        if (const auto object = link.lock()) (matches(*object) ? taken : chain).push_back(link);
    }
    return taken;
}

// With `followers`, an object that has dropped out of them by its turn is skipped.
void send(Touch touch, TouchPhase phase, const Chain& chain, const Chain* followers = nullptr) {
    // Strong references keep the objects alive even if a listener drops the last other one.
    std::vector<Ptr<DisplayObject>> objects;
    for (const auto& link : chain) {
        if (auto object = link.lock()) objects.push_back(std::move(object));
    }
    touch.phase = phase;
    for (const auto& object : objects) {
        touch.target = objects.front().get();
        // The followers are looked up anew at each turn, because a listener may have claimed the
        // touch. Those who lost it were already sent `Cancelled` and must not get this phase after
        // it.
        if (!followers || includes(*followers, *object)) object->touched.dispatch(touch);
    }
}

}  // namespace

void TouchRouter::press(int id, Point position) {
    // If this id is still down, its old contact is cancelled before a new one takes its place.
    step(id, TouchPhase::Cancelled, position);
    endHover();
    const Millis now = loop().clock().elapsed();
    const Touch touch{.id = id,
                      .position = position,
                      .previousPosition = position,
                      .startPosition = position,
                      .time = now,
                      .startTime = now,
                      .tapCount = tapCountAt(position, now)};
    // Stored only now, since `tapCountAt` above compares with the press before.
    lastPress = touch;
    const auto contact = std::make_shared<Contact>(touch, chainAt(position));
    // The contact is registered before delivery, so a listener can claim the touch as early as
    // `Began`.
    contacts[id] = contact;
    deliver(contact);
}

void TouchRouter::move(int id, Point position) {
    const auto found = contacts.find(id);
    if (found != contacts.end() && found->second->touch.position != position) step(id, TouchPhase::Moved, position);
}

void TouchRouter::release(int id, Point position) {
    // A release elsewhere is reported as a move first. From 10 to 14, listeners see `Moved` from
    // 10 to 14, then `Ended` with both positions at 14.
    move(id, position);
    step(id, TouchPhase::Ended, position);
}

void TouchRouter::cancelAll() {
    // The loop walks a copy, because `step` erases from the map. An id that a listener has already
    // ended is skipped there.
    for (const auto& [id, contact] : std::map(contacts)) step(id, TouchPhase::Cancelled, contact->touch.position);
    endHover();
}

void TouchRouter::step(int id, TouchPhase phase, Point position) {
    const auto found = contacts.find(id);
    if (found == contacts.end()) return;
    const auto contact = found->second;
    // A finished contact leaves the map before its listeners run, so a new press of the same id
    // from one of them is not erased. The local pointer keeps the old contact alive.
    if (phase != TouchPhase::Moved) contacts.erase(found);
    Touch& touch = contact->touch;
    touch.phase = phase;
    touch.previousPosition = std::exchange(touch.position, position);
    touch.time = loop().clock().elapsed();
    deliver(contact);
}

void TouchRouter::deliver(const Ptr<Contact>& contact) {
    const Touch touch = contact->touch;
    // Objects that left the stage get `Cancelled` and drop out; the rest then get the real phase.
    send(touch, TouchPhase::Cancelled, extract(contact->chain, [](const auto& object) { return !object.stage(); }));
    send(touch, touch.phase, contact->chain, &contact->chain);
}

void TouchRouter::claim(int id, const DisplayObject& claimant) {
    const auto found = contacts.find(id);
    if (found == contacts.end() || !includes(found->second->chain, claimant)) return;
    const auto contact = found->second;
    bool inside = true;
    // `inside` turns false at the claimant and stays so. With button, list and page in the chain,
    // a claim by the list takes out only the button. The check above matters: a claimant outside
    // the chain would take the touch from everyone.
    const Chain losers = extract(contact->chain, [&](const auto& object) { return inside &= &object != &claimant; });
    send(contact->touch, TouchPhase::Cancelled, losers);
}

void TouchRouter::hover(Point position) {
    retarget(chainAt(position), position);
}

void TouchRouter::endHover() {
    retarget({}, {});
}

void TouchRouter::retarget(Chain chain, Point position) {
    const Millis now = loop().clock().elapsed();
    const Touch touch{.id = MOUSE_HOVER_ID, .position = position, .previousPosition = position, .time = now};
    Chain former = std::exchange(hovered, chain);
    // Moving from a button onto its panel ends the hover for the button only. The panel gets
    // another `Hover`, as does each object of the new chain on every call.
    send(touch, TouchPhase::HoverEnded, extract(former, [&](const auto& object) { return !includes(chain, object); }));
    send(touch, TouchPhase::Hover, chain);
}

void TouchRouter::turnWheel(Point position, double steps) {
    for (const auto& link : chainAt(position)) {
        const auto object = link.lock();
        // The innermost object that accepts the wheel keeps it from its parents.
        if (object && object->scrollByWheel(steps)) return;
    }
}

double TouchRouter::slop() const {
    // About a millimetre and a half of a phone's screen.
    return stage.width() / 32;
}

Chain TouchRouter::chainAt(Point position) const {
    // The native layer is asked first and wins over the rest of the stage.
    DisplayObject* target = stage.nativeLayer().hitTest(position);
    if (!target) target = stage.hitTest(position);
    Chain chain;
    for (; target; target = target->parent()) chain.push_back(shared(target));
    return chain;
}

int TouchRouter::tapCountAt(Point position, Millis time) const {
    // Time and distance count from the latest press, so a third quick press gives 3. On a stage
    // 320 wide the slop is 10, and presses may lie 20 apart.
    const bool repeats =
        lastPress && time - lastPress->time <= DOUBLE_TAP_TIME && distance(lastPress->position, position) <= 2 * slop();
    return repeats ? lastPress->tapCount + 1 : 1;
}

}  // namespace platform
