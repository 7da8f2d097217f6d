#pragma once

#include <functional>

#include "kivsdk/utils/func/Either.h"

namespace kivsdk {

// The result and the waiting callbacks that all handles of one future share. Whatever will complete it holds it:
// a request, a timer, a trigger, or the future that it was derived from.
class FutureState : public Object {
public:
    using Listener = std::function<void(const EitherBase&)>;
    enum class Side { Success, Failure, Both };

    bool isComplete() const { return result.has_value(); }
    // Runs the listener at completion, or at once after it, if the result is of that side.
    void listen(Side side, Listener listener);
    // Every completion passes through here. The first result wins.
    virtual void settle(const EitherBase& either);
    void fail(Error error) { settle(Either<>::Left(std::move(error))); }

private:
    std::optional<EitherBase> result;
    std::vector<std::pair<Side, Listener>> listeners;
};

}  // namespace kivsdk
