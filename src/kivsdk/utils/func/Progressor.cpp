/*
 * Turns reported progress into signals and, with autoComplete, into a result. Completion sets the
 * progress to 1, runs the future's listeners and then clears the three signals.
 */
#include "kivsdk/utils/func/Progressor.h"

namespace kivsdk {

void ProgressState::updateProgress(double value) {
    // The negated comparison also rejects NaN. An equal value passes and is dispatched again.
    if (isComplete() || !(value >= _progress)) return;
    const auto alive = shared(this);
    _progress = std::min(value, 1.0);
    onProgress.dispatch(_progress);
    if (autoComplete && _progress == 1) settle(Either<>::Right());
}

void ProgressState::followAsHalf(ProgressState& part, double start) {
    if (part.isComplete()) return;
    // With start 0.5, a part that reports 0.4 moves this state to 0.7.
    part.onProgress.add(this, [this, start](double value) { updateProgress(start + value / 2); });
}

void ProgressState::pause() {
    paused = true;
    onPause.dispatch();
}

void ProgressState::resume() {
    paused = false;
    onResume.dispatch();
}

void ProgressState::settle(const EitherBase& either) {
    if (isComplete()) return;
    const auto alive = shared(this);
    _progress = 1;
    FutureState::settle(either);
    onProgress.removeAll();
    onPause.removeAll();
    onResume.removeAll();
}

}  // namespace kivsdk
