/*
 * Collects invalidations and draws the controls concerned before the frame is rendered. A raised
 * flag queues a control on the stage once; validateAll empties the queue in rounds, and validate
 * draws one control and then drops the flags it has handled. Code that needs a size sooner may
 * call validate directly, and the later queued call then finds no flag and does nothing. Each side
 * of the size is explicit or measured on its own, with NaN marking a side that is not explicit.
 */
#include "platform/controls/Control.h"

#include <algorithm>
#include <cmath>

#include "platform/core/EventLoop.h"
#include "platform/display/Stage.h"

namespace platform {
namespace {

// A draw may invalidate other controls, which are drawn in a further round of the same frame. The limit keeps two
// controls that invalidate each other from holding the frame up.
constexpr int MAX_ROUNDS = 8;

// Weak, so that waiting for a draw does not keep a control alive.
std::vector<Weak<Control>> validationQueue;

int depthOf(const DisplayObject& object) {
    return object.parent() ? depthOf(*object.parent()) + 1 : 0;
}

// The queue is emptied before anything is drawn, so controls invalidated meanwhile fall into the
// next round. Those of equal depth keep the order in which they were queued.
std::vector<Ptr<Control>> takeQueueParentsFirst() {
    std::vector<Ptr<Control>> controls;
    for (const auto& waiting : std::exchange(validationQueue, {})) {
        if (auto control = waiting.lock()) controls.push_back(std::move(control));
    }
    std::ranges::stable_sort(controls, {}, [](const auto& control) { return depthOf(*control); });
    return controls;
}

}  // namespace

void Control::dispose() {
    resized.removeAll();
    Container::dispose();
}

void Control::invalidate(std::string_view flag) {
    flags.emplace(flag);
    if (drawing) {
        raisedWhileDrawing.emplace(flag);
    } else {
        enqueue();
    }
}

// The listener keeps the view and not a copy of the text, so the flag's characters must outlive
// it.
void Control::invalidateOn(Signal<>& signal, std::string_view flag) {
    if (!lifeline) lifeline = make<Object>();
    signal.add(lifeline, [this, flag] { invalidate(flag); });
}

void Control::joinedStage() {
    Stage::current().beforeDraw.add(validateAll);
    initializeOnce();
    // Flags raised off the stage queue nothing, so they are picked up here.
    enqueue();
}

void Control::initializeOnce() {
    // Marked before the call, so that a validate from inside initialize does not start it again.
    if (!std::exchange(initialized, true)) initialize();
}

void Control::enqueue() {
    if (queued || !stage() || !isInvalid()) return;
    queued = true;
    validationQueue.push_back(shared(this));
}

void Control::validateAll() {
    for (int round = 0; round < MAX_ROUNDS && !validationQueue.empty(); ++round) {
        for (const auto& control : takeQueueParentsFirst()) {
            // Cleared before the draw, so that a later control in this round can queue this one
            // again. One that has left the stage keeps its flags until it rejoins.
            control->queued = false;
            if (control->stage()) control->validate();
        }
    }
}

void Control::validate() {
    if (drawing || disposed()) return;
    initializeOnce();
    if (!isInvalid()) return;
    // A listener reached from draw may release the last other reference, and members are still
    // used after it.
    const auto keptAlive = weak_from_this().lock();
    drawing = true;
    draw();
    drawing = false;
    // If STATE led to this draw and LAYOUT was raised during it, just LAYOUT remains.
    flags = std::exchange(raisedWhileDrawing, {});
    // Waiting a frame keeps a control that invalidates itself in each draw from using up the
    // rounds.
    if (isInvalid() && stage()) loop().nextFrame({this, &Control::enqueue});
}

Point Control::actualSize() const {
    return {hasExplicitWidth() ? explicitSize.x : measuredSize.x,
            hasExplicitHeight() ? explicitSize.y : measuredSize.y};
}

double Control::width() const {
    return actualSize().x;
}

double Control::height() const {
    return actualSize().y;
}

void Control::setWidth(double width) {
    setExplicit(explicitSize.x, width);
}

void Control::setHeight(double height) {
    setExplicit(explicitSize.y, height);
}

bool Control::hasExplicitWidth() const {
    return !std::isnan(explicitSize.x);
}

bool Control::hasExplicitHeight() const {
    return !std::isnan(explicitSize.y);
}

void Control::setExplicit(double& side, double length) {
    // NaN never equals itself, so taking back a size that is not explicit needs its own test.
    if (side == length || (std::isnan(side) && std::isnan(length))) return;
    const Point before = actualSize();
    side = length;
    invalidate(Invalid::SIZE);
    if (actualSize() != before) resized.dispatch();
}

bool Control::setMeasuredSize(double width, double height) {
    const Point before = actualSize();
    measuredSize = {width, height};
    // With an explicit width of 100, a measured width going from 80 to 90 is stored but announces
    // nothing.
    if (actualSize() == before) return false;
    resized.dispatch();
    return true;
}

void Control::setEnabled(bool enabled) {
    assign(_enabled, enabled, Invalid::STATE);
}

Rect Control::boundsUnder(const Matrix& matrix) const {
    return matrix.map(Rect{0, 0, width(), height()});
}

DisplayObject* Control::hitTest(Point local) {
    if (!quickHitArea) return Container::hitTest(local);
    const Point size = actualSize();
    const Point reach{std::max(size.x, minTouchSize.x), std::max(size.y, minTouchSize.y)};
    // A 40 by 20 control with a minimum of 60 by 60 takes touches from (-10, -20) to (50, 40).
    const Rect area{(size.x - reach.x) / 2, (size.y - reach.y) / 2, reach.x, reach.y};
    const bool clipped = clipRect() && !clipRect()->contains(local);
    return visible() && touchable() && !clipped && area.contains(local) ? this : nullptr;
}

void validateIfControl(DisplayObject& object) {
    if (auto* control = dynamic_cast<Control*>(&object)) control->validate();
}

void placeCorner(DisplayObject& object, double x, double y) {
    // From the object's own numbers only, so that placing it there again changes nothing.
    Matrix unplaced = object.transform();
    // Without the translation, the bounds and the pivot give the corner's distance from the
    // position, whatever the scale or rotation.
    unplaced.tx = unplaced.ty = 0;
    const Rect area = object.boundsUnder(unplaced);
    const Point pivot = unplaced.map(Point{object.pivotX(), object.pivotY()});
    object.setPosition(roundHalfUp(x) - area.x + pivot.x, roundHalfUp(y) - area.y + pivot.y);
}

}  // namespace platform
