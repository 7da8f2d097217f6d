/*
 * Moves numbers of objects along eased curves, once a frame. A handle shares its `Motion`, which
 * holds the tracks, times and callbacks, while the `Engine` lists the motions. A frame first
 * starts what has become due, letting each newcomer take properties from running rivals, then
 * advances the running motions, and last drops the ended ones and releases their callbacks. A
 * sequence is a motion without tracks: its steps stay in the engine's list and run by themselves
 * at shifted start times.
 */
#include "platform/core/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/EventLoop.h"
#include "platform/core/Numbers.h"

namespace platform {
namespace {

// Sums of seconds are inexact: 0.1 + 0.2 must still be due at 0.3.
constexpr double TIME_TOLERANCE = 1e-6;

double secondsNow() {
    return inSeconds(loop().clock().elapsed());
}

// Blends each 8-bit channel by itself: from 0x00 to 0xC8 at 0.25 gives 50. An ease may overshoot,
// and the clamp keeps a channel from spilling into its neighbour: from 200 to 250 at 1.2 would be
// 260, and becomes 255.
double blendColors(double from, double to, double progress) {
    int blended = 0;
    for (const int shift : {0, 8, 16}) {
        const auto channel = [shift](double color) -> double { return (truncateToInt64(color) >> shift) & 0xFF; };
        blended |= std::clamp(roundToInt(std::lerp(channel(from), channel(to), progress)), 0, 0xFF) << shift;
    }
    return blended;
}

// A cubic spline whose end slopes make it a parabola when it has three values.
double alongCurve(const std::vector<double>& values, double progress) {
    // Needs at least three values, since the end slopes read an inner one. For 0, 10, 40 the
    // slopes are 0, 20 and 40, those of 10x². At progress 0.25, halfway along the first piece, the
    // straight line gives 5 and the bulge -2.5, so the answer is 2.5.
    const int last = static_cast<int>(values.size()) - 1;
    const auto innerSlope = [&](int index) { return (values[index + 1] - values[index - 1]) / 2; };
    const auto slope = [&](int index) {
        if (index == 0) return 2 * (values[1] - values[0]) - innerSlope(1);
        if (index == last) return 2 * (values[last] - values[last - 1]) - innerSlope(last - 1);
        return innerSlope(index);
    };
    // The clamp puts progress 1 at the end of the last piece instead of the start of one that does
    // not exist. Beyond 1, `along` exceeds 1 and the last piece is extended.
    const int index = std::clamp(floorToInt(progress * last), 0, last - 1);
    const double along = progress * last - index;
    const double rise = values[index + 1] - values[index];
    const double bulge = std::lerp(slope(index) - rise, rise - slope(index + 1), along) * along * (1 - along);
    return std::lerp(values[index], values[index + 1], along) + bulge;
}

double valueAt(const TweenTrack& track, double progress) {
    const auto& values = track.values;
    if (track.isColor) return blendColors(values.front(), values.back(), progress);
    return values.size() > 2 ? alongCurve(values, progress) : std::lerp(values.front(), values.back(), progress);
}

}  // namespace

// The state behind a handle.
class Tween::Motion {
public:
    enum class State { Waiting, Running, Completed, Killed };

    // Relies on the order of `State`: the two live states come first. An empty `target` counts as
    // expired too, so `address` tells a tween that never had a target from one whose target has
    // died.
    bool active() const { return state <= State::Running && !(address && target.expired()); }
    // The address alone would not do: a new object may lie where a dead target was, and `active`
    // rules that out.
    bool moves(const Object* object) const { return address == object && active(); }
    double totalDuration() const { return repeats < 0 ? INFINITY : duration * (repeats + 1); }
    double endTime() const { return startTime + totalDuration(); }

    // Moves the steps along, so that a sequence inside a sequence keeps its inner timing.
    void postpone(double seconds) {
        startTime += seconds;
        for (const auto& step : steps) step->postpone(seconds);
    }

    // A completed motion stays completed, but its steps are killed in either case.
    void kill() {
        if (state <= State::Running) state = State::Killed;
        for (const auto& step : steps) step->kill();
    }

    // Puts each track's start value before the values that it was given.
    void readStartValues(Object& object) {
        // Runs once per motion. After `swapEnds` the values are already whole, and a second
        // reading in `start` would put another value before them.
        if (std::exchange(hasStartValues, true)) return;
        for (auto& track : tracks) track.values.insert(track.values.begin(), track.get(object));
    }

    void start() {
        const auto object = target.lock();
        state = State::Running;
        if (object) readStartValues(*object);
        onStart();
    }

    void yieldTo(const Motion& newer) {
        // One that was due to end before the newer one starts is not interrupted by it.
        if (endTime() <= newer.startTime + TIME_TOLERANCE) return advanceTo(endTime());
        // Only the contested properties are lost; the rival goes on with the others. `lost` spares
        // a rival that had no tracks to begin with.
        const auto lost = std::erase_if(tracks, [&](const TweenTrack& track) {
            return std::ranges::count(newer.tracks, track.property, &TweenTrack::property) > 0;
        });
        if (lost > 0 && tracks.empty()) kill();
    }

    void advanceTo(double time) {
        // The last step decides: if it was killed or its target died, the sequence ends without
        // `onComplete`. Steps are older than their sequence and so come earlier in the engine's
        // list, which lets the last one complete first within the same frame.
        if (!steps.empty() && !steps.back()->active() && steps.back()->state != State::Completed) return kill();
        const auto object = target.lock();
        const bool over = time >= endTime() - TIME_TOLERANCE;
        const double progress = ease(phaseAt(time, over));
        for (const auto& track : tracks) {
            // Asked again for each track, because a setter may kill this tween. The lock above
            // keeps the target alive meanwhile.
            if (active()) track.set(*object, valueAt(track, progress));
        }
        if (active()) onUpdate();
        if (!over || !active()) return;
        // Set before the callback, so that the handle is no longer active when `onComplete` runs.
        state = State::Completed;
        onComplete();
    }

    // A kept handle must not keep alive what the callbacks captured.
    void release() { onStart = onUpdate = onComplete = nullptr; }

    State state = State::Waiting;
    const Object* address = nullptr;  // Null for a tween without a target.
    Weak<Object> target;
    std::vector<TweenTrack> tracks;
    std::vector<Ptr<Motion>> steps;
    double startTime = 0;
    double delay = 0;
    double duration = 0;
    int repeats = 0;
    bool yoyo = false;
    Ease ease = Ease::QuadOut;
    Callback<> onStart, onUpdate, onComplete;

private:
    // From 0 to 1 within the current play.
    double phaseAt(double time, bool over) const {
        // With a duration of 2 and one repeat, 3.5 seconds make 1.75 plays: play 1, phase 0.75, or
        // 0.25 with yoyo. At the end the phase is set to 1 outright, since 2.0 plays would
        // otherwise count as the start of a third. A yoyo with one repeat therefore ends on its
        // start value.
        if (duration <= 0) return 1;
        const double plays = std::max(0.0, time - startTime) / duration;
        const double play = over ? repeats : std::floor(plays);
        const double phase = over ? 1 : plays - play;
        return yoyo && std::fmod(play, 2) == 1 ? 1 - phase : phase;
    }

    bool hasStartValues = false;
};

// Advances all tweens once a frame. The event loop's listener keeps it, so tweens end with the loop.
class Tween::Engine {
public:
    // The motion waits in the list until a later `advance` finds it due. A negative duration
    // counts as 0, which leads straight to the end value.
    static Ptr<Motion> add(double duration) {
        auto motion = std::make_shared<Motion>();
        motion->startTime = secondsNow();
        motion->duration = duration > 0 ? duration : 0;
        return running()->motions.emplace_back(motion);
    }

    // Asking does not create an engine. The reference stays good after the local lock is gone,
    // because the listener holds the engine.
    static const std::vector<Ptr<Motion>>& all() {
        static const std::vector<Ptr<Motion>> none;
        const auto engine = current.lock();
        return engine ? engine->motions : none;
    }

private:
    static Ptr<Engine> running() {
        if (auto engine = current.lock()) return engine;
        constexpr int BEFORE_THE_STAGE = 1;
        const auto engine = std::make_shared<Engine>();
        // This capture is the lasting owner, as `current` is weak. Once the loop has dropped the
        // listener, the next tween makes a new engine.
        const auto everyFrame = [engine] { engine->advance(); };
        loop().enterFrame.add(unowned, everyFrame, BEFORE_THE_STAGE);
        current = engine;
        return engine;
    }

    void advance() {
        const double time = secondsNow();
        // Callbacks may add tweens, which would upset a loop over `motions` itself. Those added
        // from here on are first advanced in a later frame.
        const auto snapshot = motions;
        startDue(time);
        for (const auto& motion : snapshot) {
            if (motion->active() && motion->state == Motion::State::Running) motion->advanceTo(time);
        }
        std::erase_if(motions, [](const auto& motion) { return !motion->active(); });
        // Releasing a callback may destroy what it captured and run further code, so it waits
        // until the list has been cleaned up.
        for (const auto& motion : snapshot) {
            if (!motion->active()) motion->release();
        }
    }

    void startDue(double time) {
        std::vector<Ptr<Motion>> due;
        std::ranges::copy_if(motions, std::back_inserter(due), [time](const auto& motion) {
            return motion->state == Motion::State::Waiting && motion->startTime <= time + TIME_TOLERANCE;
        });
        // In order of start time, a later tween takes over from an earlier one even when both fall
        // due in the same frame. Equal times keep the order of creation.
        std::ranges::stable_sort(due, {}, [](const auto& motion) { return motion->startTime; });
        for (const auto& motion : due) {
            // Rivals yield before `start` reads the start values, so a rival that completes here
            // has already written its end value. Its `onComplete` may also kill the newcomer,
            // hence the check that follows.
            if (motion->address) takeOver(*motion);
            if (motion->active()) motion->start();
        }
    }

    void takeOver(const Motion& newer) {
        // By index: a rival that completes here may add tweens.
        for (size_t index = 0; index < motions.size() && newer.active(); ++index) {
            // The reference survives growth of the list, which holds pointers. The newcomer is
            // still waiting, so it cannot be its own rival.
            Motion& rival = *motions[index];
            if (rival.state == Motion::State::Running && rival.moves(newer.address)) rival.yieldTo(newer);
        }
    }

    static inline Weak<Engine> current;
    std::vector<Ptr<Motion>> motions;
};

Tween Tween::animate(Object& target, double duration, std::vector<TweenTrack> tracks) {
    const Weak<Object> weakTarget = shared(&target);
    const auto motion = Engine::add(duration);
    motion->address = &target;
    motion->target = weakTarget;
    motion->tracks = std::move(tracks);
    return Tween(motion);
}

// For a target with alpha 1, `from` with alpha 0 reads 1, 0, swaps them to 0, 1 and sets 0 at
// once. Values in between keep their order.
Tween Tween::swapEnds() const {
    const auto target = motion->target.lock();
    motion->readStartValues(*target);
    for (auto& track : motion->tracks) {
        std::swap(track.values.front(), track.values.back());
        track.set(*target, track.values.front());
    }
    return *this;
}

Tween Tween::delayedCall(double delay, Callback<> callback) {
    return Tween(Engine::add(0)).delay(delay).onComplete(std::move(callback));
}

Tween Tween::sequence(const std::vector<Tween>& steps) {
    const auto whole = Engine::add(0);
    for (const auto& step : steps) {
        Motion& motion = *whole->steps.emplace_back(step.motion);
        // Puts the step at the end of the whole so far, plus its own delay. After a step of 1
        // second, one with delay 0.5 and duration 2 starts at 1.5, and the whole lasts 3.5. Delay
        // and repeats are read here, so later changes to a step do not alter the whole's length.
        motion.postpone(whole->endTime() + motion.delay - motion.startTime);
        whole->duration += motion.delay + motion.totalDuration();
    }
    return Tween(whole);
}

void Tween::killAll(const Object& target) {
    // Killing runs no callbacks, so the list cannot change under this loop.
    for (const auto& motion : Engine::all()) {
        if (motion->moves(&target)) motion->kill();
    }
}

bool Tween::isTweening(const Object& target) {
    return std::ranges::any_of(Engine::all(), [&](const auto& motion) { return motion->moves(&target); });
}

Tween Tween::delay(double seconds) const {
    const double wait = seconds > 0 ? seconds : 0;
    // Shifts by the difference, so a second call replaces the first: `delay(1)`, then `delay(3)`,
    // postpones by 1 and then by 2.
    motion->postpone(wait - std::exchange(motion->delay, wait));
    return *this;
}

Tween Tween::ease(Ease ease) const {
    motion->ease = ease;
    return *this;
}

Tween Tween::repeat(int count) const {
    motion->repeats = count;
    return *this;
}

Tween Tween::yoyo() const {
    motion->yoyo = true;
    return *this;
}

Tween Tween::onStart(Callback<> callback) const {
    motion->onStart = std::move(callback);
    return *this;
}

Tween Tween::onUpdate(Callback<> callback) const {
    motion->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::onComplete(Callback<> callback) const {
    motion->onComplete = std::move(callback);
    return *this;
}

void Tween::kill() const {
    if (motion) motion->kill();
}

bool Tween::active() const {
    return motion && motion->active();
}

double Tween::totalDuration() const {
    return motion ? motion->totalDuration() : 0;
}

}  // namespace platform
