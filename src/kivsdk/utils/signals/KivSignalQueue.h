#pragma once

#include <typeindex>
#include <unordered_map>

#include "kivsdk/Prelude.h"
#include "platform/core/Signal.h"

namespace kivsdk {

// Holds back change signals until a whole answer has been processed, so that listeners see a consistent store.
// A (signal, value) pair waits at most once. The signal must outlive the wait: it belongs to a service, or to the
// value.
class KivSignalQueue {
public:
    using Classes = std::vector<std::type_index>;

    static KivSignalQueue& instance();

    // Each answers whether the pair was already queued.
    template <class T>
    bool queueSignalWithValue(const Signal<Ptr<T>>& signal, const std::type_identity_t<Ptr<T>>& value) {
        return queue(signal, value, [&signal, value] { signal.dispatch(value); });
    }
    bool queueSignalWithValue(const Signal<>& signal);
    bool queue(const SignalBase& signal, const Ptr<const Object>& value, std::function<void()> dispatch);

    bool signalIsQueued(const SignalBase& signal, const Ptr<const Object>& value = nullptr) const;
    // Dispatches value by value. What listeners queue meanwhile waits for the next release.
    void releaseSignalDispatchQueue();
    void purgeSignalDispatchQueue();

    // Around each release that carries values, with their exact classes.
    Signal<Classes> preQueue;
    Signal<Classes> postQueue;

private:
    struct Waiting {
        Ptr<const Object> value;
        std::vector<std::pair<const SignalBase*, std::function<void()>>> signals;
    };

    KivSignalQueue() = default;

    std::vector<Waiting> waiting;
    std::unordered_map<const Object*, size_t> positions;
    Classes changedClasses;
};

}  // namespace kivsdk
