#pragma once

#include "platform/core/Ease.h"
#include "platform/core/Tweened.h"

namespace platform {

// A handle to an animation of an object's properties. Times are in seconds.
//
//     Tween::to(card, 0.5, {prop::y(0), prop::alpha(1)}).delay(1).ease(Ease::BackOut).onComplete(this, &Deck::next);
//
// A tween runs from the next frame on, on or off the stage, whether or not its handle is kept. It holds its target
// weakly and ends without `onComplete` when the target dies. When it starts, after its delay, it reads its start
// values and takes its properties over from the target's running tweens; one that is left with none is killed.
class Tween {
    template <class Pointer>
    using Properties = std::vector<Tweened<std::remove_reference_t<decltype(*std::declval<Pointer>())>>>;

public:
    static constexpr int FOREVER = -1;

    // Stands for no tween: it is not active, and killing it does nothing.
    Tween() = default;

    // The target is a `Ptr` or `this`.
    template <class Pointer>
    static Tween to(const Pointer& target, double duration, const Properties<Pointer>& properties) {
        std::vector<TweenTrack> tracks;
        for (auto& property : properties) tracks.insert(tracks.end(), property.tracks.begin(), property.tracks.end());
        return animate(*target, duration, std::move(tracks));
    }
    // Sets the given values at once, and leads back to those that the target had.
    template <class Pointer>
    static Tween from(const Pointer& target, double duration, const Properties<Pointer>& properties) {
        return to(target, duration, properties).swapEnds();
    }

    // Has no target, so only its handle or its owner's death cancels it.
    static Tween delayedCall(double delay, Callback<> callback);
    template <class O, class F>
    static Tween delayedCall(double delay, const O& owner, F function) {
        return delayedCall(delay, {owner, std::move(function)});
    }

    // Plays new tweens one after another. The answer delays, kills and completes them as one.
    static Tween sequence(const std::vector<Tween>& steps);

    // Both count the tweens that still wait out their delay.
    static void killAll(const Object& target);
    static bool isTweening(const Object& target);

    Tween delay(double seconds) const;
    // The default is `Ease::QuadOut`.
    Tween ease(Ease ease) const;
    // Plays so many more times, or `FOREVER`.
    Tween repeat(int count) const;
    // Every other play runs backward.
    Tween yoyo() const;

    Tween onStart(Callback<> callback) const;
    Tween onUpdate(Callback<> callback) const;
    Tween onComplete(Callback<> callback) const;
    template <class O, class F>
    Tween onStart(const O& owner, F function) const {
        return onStart({owner, std::move(function)});
    }
    template <class O, class F>
    Tween onUpdate(const O& owner, F function) const {
        return onUpdate({owner, std::move(function)});
    }
    template <class O, class F>
    Tween onComplete(const O& owner, F function) const {
        return onComplete({owner, std::move(function)});
    }

    // Leaves the properties where they are, and calls nothing.
    void kill() const;
    // Waiting or running.
    bool active() const;
    // With its repeats, without its delay.
    double totalDuration() const;

private:
    class Motion;
    class Engine;

    explicit Tween(Ptr<Motion> motion) : motion(std::move(motion)) {}
    static Tween animate(Object& target, double duration, std::vector<TweenTrack> tracks);
    Tween swapEnds() const;

    Ptr<Motion> motion;
};

}  // namespace platform
