/*
 * Collects signal dispatches grouped by the value they carry, and runs them all on release or
 * drops them on purge. Three members describe one batch: the entries, the index of each value's
 * entry, and the classes seen. They have to be emptied together.
 */
#include "kivsdk/utils/signals/KivSignalQueue.h"

#include <algorithm>

namespace kivsdk {

KivSignalQueue& KivSignalQueue::instance() {
    static KivSignalQueue single;
    return single;
}

bool KivSignalQueue::queueSignalWithValue(const Signal<>& signal) {
    return queue(signal, nullptr, [&signal] { signal.dispatch(); });
}

bool KivSignalQueue::queue(const SignalBase& signal, const Ptr<const Object>& value, std::function<void()> dispatch) {
    if (signalIsQueued(signal, value)) return true;
    // The map stores an index into waiting, not a pointer, because the vector may move its entries
    // as it grows. Signals without a value share the entry under the null key.
    const auto [position, isNew] = positions.try_emplace(value.get(), waiting.size());
    if (isNew) waiting.push_back({value});
    waiting[position->second].signals.emplace_back(&signal, std::move(dispatch));
    // typeid of the dereferenced object gives its dynamic class, so a derived object is listed
    // under its own type.
    if (const Object* object = value.get();
        object && std::ranges::count(changedClasses, std::type_index(typeid(*object))) == 0) {
        changedClasses.emplace_back(typeid(*object));
    }
    return false;
}

bool KivSignalQueue::signalIsQueued(const SignalBase& signal, const Ptr<const Object>& value) const {
    const auto position = positions.find(value.get());
    return position != positions.end() && std::ranges::any_of(waiting[position->second].signals,
                                                              [&](const auto& pair) { return pair.first == &signal; });
}

void KivSignalQueue::releaseSignalDispatchQueue() {
    // The batch is moved out before any listener runs, so what they queue starts a new one.
    const auto released = std::exchange(waiting, {});
    const auto classes = std::exchange(changedClasses, {});
    positions.clear();

    if (!classes.empty()) preQueue.dispatch(classes);
    for (const Waiting& entry : released) {
        for (const auto& [signal, dispatch] : entry.signals) dispatch();
    }
    if (!classes.empty()) postQueue.dispatch(classes);
}

void KivSignalQueue::purgeSignalDispatchQueue() {
    waiting.clear();
    positions.clear();
    changedClasses.clear();
}

}  // namespace kivsdk
