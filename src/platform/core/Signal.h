#pragma once

#include <vector>

#include "platform/core/Callback.h"

namespace platform {

// The listener list behind every `Signal`.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;

    void removeAll();
    void removeAll(const Owner& owner);
    int numListeners() const;

protected:
    void insert(const CallbackBase& callback, int priority, bool once);
    void erase(const CallbackBase& callback);
    void emit(const void* const* args) const;

private:
    struct Listener;
    using Listeners = std::vector<Ptr<Listener>>;

    Listeners keptExcept(const std::function<bool(const Listener&)>& dropped) const;

    // Replaced, never changed, so that a dispatch walks the list as it found it.
    Ptr<const Listeners> listeners;
};

// A typed observer list. A listener is identified by its owner and function, so adding it twice is one
// subscription. Dispatch walks a snapshot, higher priority first, then in the order added: a listener removed
// meanwhile is still called, one whose owner died is not.
template <class... Args>
class Signal : public SignalBase {
public:
    using Slot = Callback<Args...>;

    void add(const Slot& slot, int priority = 0) { insert(slot, priority, false); }
    template <class O, class F>
    requires(!std::is_integral_v<F>) void add(const O& owner, F function, int priority = 0) {
        add(Slot(owner, std::move(function)), priority);
    }

    // The listener is removed just before it runs.
    void addOnce(const Slot& slot, int priority = 0) { insert(slot, priority, true); }
    template <class O, class F>
    requires(!std::is_integral_v<F>) void addOnce(const O& owner, F function, int priority = 0) {
        addOnce(Slot(owner, std::move(function)), priority);
    }

    void remove(const Slot& slot) { erase(slot); }
    template <class O, class F>
    void remove(const O& owner, F function) {
        erase(Slot(owner, std::move(function)));
    }

    // The arguments are copies, so a listener may change or destroy what they were read from.
    void dispatch(Args... args) const {
        const void* const packed[] = {std::addressof(args)..., nullptr};
        emit(packed);
    }
};

}  // namespace platform
