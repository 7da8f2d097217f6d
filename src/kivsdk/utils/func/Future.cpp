#include "kivsdk/utils/func/Future.h"

namespace kivsdk {
namespace {

FutureState::Listener settling(const Ptr<FutureState>& target) {
    return [target](const EitherBase& either) { target->settle(either); };
}

}  // namespace

FutureBase::FutureBase() : state(make<FutureState>()) {}

Ptr<FutureState> FutureBase::settledWith(const EitherBase& either) {
    auto settled = make<FutureState>();
    settled->settle(either);
    return settled;
}

Ptr<FutureState> FutureBase::followedBy(Side side, const Owner& owner, Step step) const {
    const FutureBase next;
    state->listen(side, [next, owner, step = std::move(step)](const EitherBase& either) {
        const auto alive = owner.lock();
        if (owner.alive()) next.takeResultOf(step(either));
    });
    if (side == Side::Success) state->listen(Side::Failure, settling(next.state));
    return next.state;
}

Ptr<FutureState> FutureBase::joinedWith(const FutureBase& other) const {
    const auto joined = make<FutureState>();
    const auto missing = std::make_shared<int>(2);
    for (const auto& part : {state, other.state}) {
        part->listen(Side::Failure, settling(joined));
        part->listen(Side::Success, [joined, missing](const EitherBase&) {
            if (--*missing == 0) joined->settle(Either<>::Right());
        });
    }
    return joined;
}

Ptr<FutureState> FutureBase::racedWith(const FutureBase& other) const {
    const auto winner = make<FutureState>();
    state->listen(Side::Success, settling(winner));
    other.state->listen(Side::Success, settling(winner));
    state->listen(Side::Failure, [winner, other](const EitherBase& first) {
        other.state->listen(Side::Failure, [winner, first](const EitherBase& second) {
            winner->settle(Either<>::Left({first.getLeft(), second.getLeft()}));
        });
    });
    return winner;
}

void FutureBase::takeResultOf(const FutureBase& other) const {
    other.state->listen(Side::Both, settling(state));
}

}  // namespace kivsdk
