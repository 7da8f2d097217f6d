#pragma once

#include "kivsdk/utils/func/Future.h"

namespace kivsdk {

// The state of a future that reports how far it is. Whatever makes progress derives from it or holds one.
class ProgressState : public FutureState {
public:
    // From 0 to 1; 1 from the moment of completion.
    double progress() const { return _progress; }
    bool isPaused() const { return paused && !isComplete(); }

    // Progress never goes down and never passes 1.
    void updateProgress(double value);
    // Follows `part`, whose whole course is the half of this one's that begins at `start`.
    void followAsHalf(ProgressState& part, double start);
    void pause();
    void resume();
    void settle(const EitherBase& either) override;

    // They lose their listeners at completion.
    Signal<double> onProgress;
    Signal<> onPause;
    Signal<> onResume;

    // Succeed, without a value, on reaching 1.
    bool autoComplete = false;

private:
    double _progress = 0;
    bool paused = false;
};

// A future with a progress value.
template <class T = Nothing>
class Progressor : public Future<T> {
public:
    explicit Progressor(Ptr<ProgressState> state = make<ProgressState>()) : Future<T>(std::move(state)) {}

    // Takes the result of `source`, and reports a progress of 1 at that moment.
    static Progressor fromFuture(const Future<T>& source) {
        Progressor progressor;
        progressor.onResult(&progressor.progressState(),
                            [state = &progressor.progressState()] { state->onProgress.dispatch(1); });
        progressor.takeResultOf(source);
        return progressor;
    }

    double progress() const { return progressState().progress(); }
    bool isPaused() const { return progressState().isPaused(); }
    Signal<double>& onProgress() const { return progressState().onProgress; }
    Signal<>& onPause() const { return progressState().onPause; }
    Signal<>& onResume() const { return progressState().onResume; }

    // As `chain`, for a function that answers a progressor: this one is the first half of the progress, that one the
    // second.
    template <class O, class F>
    auto chainProgress(const O& owner, F function) const {
        const auto whole = make<ProgressState>();
        whole->followAsHalf(progressState(), 0);
        const auto result =
            this->chain(owner, [whole, bound = bindToOwner(owner, std::move(function))](const T& value) mutable {
                whole->updateProgress(0.5);
                const auto second = callWithArity(bound, value);
                whole->followAsHalf(second.progressState(), 0.5);
                if (second.isComplete()) whole->updateProgress(1);
                return second;
            });
        const Progressor<typename decltype(result)::Value> chained(whole);
        chained.takeResultOf(result);
        return chained;
    }
    auto chainProgress(PlainFunction auto function) const { return chainProgress(unowned, function); }

private:
    template <class>
    friend class Progressor;

    ProgressState& progressState() const { return static_cast<ProgressState&>(*this->state); }
};

}  // namespace kivsdk
