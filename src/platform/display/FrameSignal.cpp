/*
 * Keeps one list of weak references to the objects whose frame signal has ever had a listener, and
 * walks it once per dispatch. Objects off the stage are skipped but stay listed, so they resume
 * when they return.
 */
#include "platform/display/FrameSignal.h"

#include "platform/display/DisplayObject.h"

namespace platform {

namespace {

std::vector<Weak<DisplayObject>>& enlistedObjects() {
    static std::vector<Weak<DisplayObject>> objects;
    return objects;
}

}  // namespace

void FrameSignal::enlist() {
    if (std::exchange(enlisted, true)) return;
    enlistedObjects().push_back(shared(&object));
}

void FrameSignal::dispatchAll(double seconds) {
    auto& objects = enlistedObjects();
    bool anyDied = false;
    // By index: listeners may enlist more objects, which start with the next frame.
    for (size_t index = 0, count = objects.size(); index < count; ++index) {
        // The strong reference keeps the object alive while its own listeners run.
        const auto object = objects[index].lock();
        anyDied |= !object;
        if (object && object->stage()) object->enterFrame.dispatch(seconds);
    }
    // Erasing waits until the loop is over, because it would shift the indices.
    if (anyDied) std::erase_if(objects, [](const auto& object) { return object.expired(); });
}

}  // namespace platform
