/*
 * Holds the single result of a future and passes it to listeners: listen() stores a callback until
 * settle() brings the result, or runs it at once when one is already there.
 */
#include "kivsdk/utils/func/FutureState.h"

namespace kivsdk {
namespace {

FutureState::Side sideOf(const EitherBase& either) {
    return either.isRight() ? FutureState::Side::Success : FutureState::Side::Failure;
}

}  // namespace

void FutureState::listen(Side side, Listener listener) {
    if (!result) {
        listeners.emplace_back(side, std::move(listener));
    } else if (side == Side::Both || side == sideOf(*result)) {
        const auto alive = shared(this);
        listener(*result);
    }
}

void FutureState::settle(const EitherBase& either) {
    if (result) return;
    // A listener may drop the last handle, so this reference keeps the result valid until the loop
    // ends.
    const auto alive = shared(this);
    result = either;
    const auto waiting = std::exchange(listeners, {});
    // Listeners for one side run before those for Both, each group in order of registration.
    for (const Side turn : {sideOf(*result), Side::Both}) {
        for (const auto& [side, listener] : waiting) {
            if (side == turn) listener(*result);
        }
    }
}

}  // namespace kivsdk
