#pragma once

#include "kivsdk/utils/func/FutureState.h"
#include "platform/core/Signal.h"

namespace kivsdk {

// The part of a future that does not depend on the type of its value.
class FutureBase {
public:
    bool isComplete() const { return state->isComplete(); }
    // Whether both are handles of one future.
    bool operator==(const FutureBase& other) const { return state == other.state; }

protected:
    using Side = FutureState::Side;
    using Step = std::function<FutureBase(const EitherBase&)>;

    FutureBase();
    explicit FutureBase(Ptr<FutureState> state) : state(std::move(state)) {}

    static Ptr<FutureState> settledWith(const EitherBase& either);
    // A future that takes the result of what `step` starts. A failure that `side` leaves out passes through.
    Ptr<FutureState> followedBy(Side side, const Owner& owner, Step step) const;
    Ptr<FutureState> joinedWith(const FutureBase& other) const;
    Ptr<FutureState> racedWith(const FutureBase& other) const;
    void takeResultOf(const FutureBase& other) const;

    Ptr<FutureState> state;
};

// A single-assignment asynchronous result. This is a handle: copies are cheap and share one result, and nobody
// needs to keep one for the callbacks to run.
//
// Every function is given as `(this, &Class::method)`, `(owner, lambda)`, `(unowned, lambda)` or `(plainFunction)`,
// and may omit its parameter. It lapses with its owner; a future derived through a lapsed function stays pending.
// Callbacks run inside the call that completes the future: those of its side first, then the result callbacks, each
// group in the order added. One added after completion runs at once.
//
//     FriendsManager::initFriends().onError(offerRetry).chain(SaveManager::init).onSuccess(enterHome);
template <class T = Nothing>
class Future : public FutureBase {
public:
    using Value = T;

    // A future that stays pending. To complete one, use `TriggerFuture`.
    Future() = default;
    // The state must only ever succeed with a T.
    explicit Future(Ptr<FutureState> state) : FutureBase(std::move(state)) {}
    // Any future can be seen as one without a value.
    template <class U>
    requires std::is_same_v<T, Nothing> Future(const Future<U>& other) : FutureBase(other) {}

    static Future completed(T value = {}) { return completedEither(Either<T>::Right(std::move(value))); }
    static Future failed(Error error = {}) { return completedEither(Either<T>::Left(std::move(error))); }
    static Future completedEither(const Either<T>& either) { return Future(settledWith(either)); }

    // Succeeds with the signal's next dispatch.
    template <class... Args>
    static Future nextSignal(Signal<Args...>& signal) {
        Future next;
        signal.addOnce(unowned, [next](const Args&... value) { next.state->settle(Either<T>::Right(value...)); });
        return next;
    }

    // Registration. Each answers this future.

    Future onSuccess(Callback<T> callback) const {
        state->listen(Side::Success, [callback](const EitherBase& either) { callback(Either<T>(either).getRight()); });
        return *this;
    }
    Future onError(Callback<Error> callback) const {
        state->listen(Side::Failure, [callback](const EitherBase& either) { callback(either.getLeft()); });
        return *this;
    }
    Future onResult(Callback<Either<T>> callback) const {
        state->listen(Side::Both, [callback](const EitherBase& either) { callback(Either<T>(either)); });
        return *this;
    }
    template <class O, class F>
    Future onSuccess(const O& owner, F function) const {
        return onSuccess({owner, std::move(function)});
    }
    template <class O, class F>
    Future onError(const O& owner, F function) const {
        return onError({owner, std::move(function)});
    }
    template <class O, class F>
    Future onResult(const O& owner, F function) const {
        return onResult({owner, std::move(function)});
    }

    // Derived futures. `map`, `refine` and `chain` take the value of a success and let a failure pass; `mapResult`
    // and `chainResult` take the `Either`.

    // The function answers the new value; one that answers nothing makes a `Future<>`.
    template <class O, class F>
    auto map(const O& owner, F function) const {
        return then<Side::Success, Lift::Value>(owner, bindToOwner(owner, std::move(function)));
    }
    // The function answers an `Either`.
    template <class O, class F>
    auto refine(const O& owner, F function) const {
        return then<Side::Success, Lift::Either>(owner, bindToOwner(owner, std::move(function)));
    }
    template <class O, class F>
    auto mapResult(const O& owner, F function) const {
        return then<Side::Both, Lift::Either>(owner, bindToOwner(owner, std::move(function)));
    }
    // The function answers a future, whose result the derived one takes.
    template <class O, class F>
    auto chain(const O& owner, F function) const {
        return then<Side::Success, Lift::Future>(owner, bindToOwner(owner, std::move(function)));
    }
    template <class O, class F>
    auto chainResult(const O& owner, F function) const {
        return then<Side::Both, Lift::Future>(owner, bindToOwner(owner, std::move(function)));
    }
    auto map(PlainFunction auto function) const { return map(unowned, function); }
    auto refine(PlainFunction auto function) const { return refine(unowned, function); }
    auto mapResult(PlainFunction auto function) const { return mapResult(unowned, function); }
    auto chain(PlainFunction auto function) const { return chain(unowned, function); }
    auto chainResult(PlainFunction auto function) const { return chainResult(unowned, function); }

    // Succeeds once both have; fails with the first failure.
    Future<> join(const FutureBase& other) const { return Future<>(joinedWith(other)); }
    // Succeeds with the first success; once both have failed, fails with both errors (`Error::causes`).
    Future orElse(const Future& other) const { return Future(racedWith(other)); }
    // Takes this one's result. Completing the copy, by `unless` for instance, leaves this one alone.
    Future copy() const {
        Future copied;
        copied.takeResultOf(*this);
        return copied;
    }

    // Ties between futures. Each answers this future.

    // Fails this future with the value of `other`, a code or an `Error`, should that one succeed first.
    template <class U>
    Future unless(const Future<U>& other) const {
        other.onSuccess(unowned, [state = state]([[maybe_unused]] const U& value) {
            if constexpr (std::is_constructible_v<Error, U>) {
                state->settle(Either<>::Left(value));
            } else {
                state->settle(Either<>::Left());
            }
        });
        return *this;
    }
    // Whichever succeeds first makes the other fail.
    template <class U>
    Future mutex(const Future<U>& other) const {
        other.unless(*this);
        return unless(other);
    }
    // The first result to arrive becomes the result of both. Neither may be a view of a future with a value.
    Future sync(const Future& other) const {
        other.takeResultOf(*this);
        takeResultOf(other);
        return *this;
    }

protected:
    // What a step's function answers.
    enum class Lift { Value, Either, Future };

    template <Side side, class F>
    static auto apply(F& function, const Either<T>& either) {
        if constexpr (side == Side::Both) {
            return callWithArity(function, either);
        } else {
            return callWithArity(function, either.getRight());
        }
    }

    template <Side side, Lift lift, class F>
    static auto startStep(F& function, const Either<T>& either) {
        using Answer = decltype(apply<side>(function, either));
        if constexpr (lift == Lift::Future) {
            return apply<side>(function, either);
        } else if constexpr (lift == Lift::Either) {
            return Future<typename Answer::Value>::completedEither(apply<side>(function, either));
        } else if constexpr (std::is_void_v<Answer>) {
            apply<side>(function, either);
            return Future<>::completed();
        } else {
            return Future<Answer>::completed(apply<side>(function, either));
        }
    }

    template <Side side, Lift lift, class F>
    auto then(const Owner& owner, F function) const {
        using Next = decltype(startStep<side, lift>(function, std::declval<const Either<T>&>()));
        return Future<typename Next::Value>(
            followedBy(side, owner, [function = std::move(function)](const EitherBase& either) mutable -> FutureBase {
                return startStep<side, lift>(function, Either<T>(either));
            }));
    }
};

// A future that its maker completes. Only the first completion counts. Capture it by value:
//
//     TriggerFuture<Json> result;
//     port.ask({unowned, [result](const Json& answer) { result.complete(answer); }});
//     return result;
template <class T = Nothing>
class TriggerFuture : public Future<T> {
public:
    static TriggerFuture fromFuture(const Future<T>& source) {
        TriggerFuture trigger;
        trigger.bind(source);
        return trigger;
    }
    static TriggerFuture completed(T value = {}) { return fromFuture(Future<T>::completed(std::move(value))); }

    void complete(T value = {}) const { completeEither(Either<T>::Right(std::move(value))); }
    void fail(Error error = {}) const { completeEither(Either<T>::Left(std::move(error))); }
    void completeEither(const Either<T>& either) const { this->state->settle(either); }
    // Takes the result of `other` when it arrives.
    Future<T> bind(const Future<T>& other) const {
        this->takeResultOf(other);
        return *this;
    }
};

}  // namespace kivsdk
