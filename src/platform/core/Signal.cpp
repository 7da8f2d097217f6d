/*
 * Keeps a signal's listeners in order and calls them. A change builds a new list with
 * `keptExcept`, which also sweeps out dead listeners, and swaps it in, so `emit` can walk the old
 * one undisturbed. The lists share the `Listener` objects themselves, so a `spent` mark set in one
 * dispatch shows in every list that holds the listener.
 */
#include "platform/core/Signal.h"

#include <algorithm>

namespace platform {

struct SignalBase::Listener {
    CallbackBase callback;
    int priority = 0;
    bool once = false;
    bool spent = false;

    bool live() const { return !spent && callback; }
};

SignalBase::Listeners SignalBase::keptExcept(const std::function<bool(const Listener&)>& dropped) const {
    Listeners kept;
    if (!listeners) return kept;
    for (const auto& listener : *listeners) {
        if (listener->live() && !dropped(*listener)) kept.push_back(listener);
    }
    return kept;
}

void SignalBase::insert(const CallbackBase& callback, int priority, bool once) {
    if (!callback) return;
    auto list = keptExcept([](const Listener&) { return false; });
    if (std::ranges::any_of(list, [&](const auto& known) { return known->callback.sameAs(callback); })) return;
    // Stopping at the first lower priority keeps equals in the order added: a new 3 among 5, 3 and
    // 0 goes between 3 and 0.
    const auto place = std::ranges::find_if(list, [&](const auto& known) { return known->priority < priority; });
    list.insert(place, std::make_shared<Listener>(callback, priority, once));
    listeners = std::make_shared<Listeners>(std::move(list));
}

void SignalBase::erase(const CallbackBase& callback) {
    listeners = std::make_shared<Listeners>(
        keptExcept([&](const Listener& listener) { return listener.callback.sameAs(callback); }));
}

void SignalBase::removeAll() {
    listeners.reset();
}

void SignalBase::removeAll(const Owner& owner) {
    if (!listeners) return;
    listeners = std::make_shared<Listeners>(
        keptExcept([&](const Listener& listener) { return listener.callback.ownedBy(owner); }));
}

int SignalBase::numListeners() const {
    if (!listeners) return 0;
    return static_cast<int>(std::ranges::count_if(*listeners, [](const auto& listener) { return listener->live(); }));
}

void SignalBase::emit(const void* const* args) const {
    if (!listeners) return;
    // A listener may destroy the signal: nothing below touches it.
    const auto snapshot = listeners;
    for (const auto& listener : *snapshot) {
        if (listener->spent) continue;
        // Marked before the call, so that a dispatch from within the listener does not run it
        // again, and the listener can add itself anew.
        listener->spent = listener->once;
        listener->callback.invoke(args);
        // Lets go of the callback now, as the spent entry may stay in the list until the next
        // change.
        if (listener->once) listener->callback = {};
    }
}

}  // namespace platform
