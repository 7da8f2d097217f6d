#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Callback.h"

namespace platform {

// One number of an object, and the values that a tween leads it through.
struct TweenTrack {
    std::string property;  // Equal for all tracks that write the same property.
    std::function<double(Object&)> get;
    std::function<void(Object&, double)> set;
    std::vector<double> values;  // The last one is the end value.
    bool isColor = false;
};

// A property of a `Target` with its end value, as the functions of `prop` make it.
template <class Target>
struct Tweened {
    explicit Tweened(std::vector<TweenTrack> tracks) : tracks(std::move(tracks)) {}
    template <class Base>
    requires std::is_base_of_v<Base, Target> Tweened(Tweened<Base> other) : tracks(std::move(other.tracks)) {}

    // Takes a smooth curve through these values, evenly spaced in progress, on the way to the end value.
    Tweened through(const std::vector<double>& values) && {
        for (auto& track : tracks) track.values.insert(track.values.begin(), values.begin(), values.end());
        return std::move(*this);
    }

    std::vector<TweenTrack> tracks;
};

// What a tween can change. display/Props.h adds the common properties of display objects.
namespace prop {

// Any real property: `prop::of(&SoundChannel::volume, &SoundChannel::setVolume, 0.25)`.
template <class Getter, class Target, class Number>
Tweened<Target> of(Getter get, void (Target::*set)(Number), double value) {
    return Tweened<Target>({{
        .property = functionIdentity(set),
        .get = [get](Object& target) -> double { return (static_cast<Target&>(target).*get)(); },
        .set = [set](Object& target, double now) { (static_cast<Target&>(target).*set)(static_cast<Number>(now)); },
        .values = {value},
    }});
}

// A plain field: `prop::of(&Counter::shown, 100)`.
template <class Target>
Tweened<Target> of(double Target::*field, double value) {
    return Tweened<Target>({{
        .property = functionIdentity(field),
        .get = [field](Object& target) { return static_cast<Target&>(target).*field; },
        .set = [field](Object& target, double now) { static_cast<Target&>(target).*field = now; },
        .values = {value},
    }});
}

// An 0xRRGGBB property, blended channel by channel.
template <class Getter, class Target, class Rgb>
Tweened<Target> colorOf(Getter get, void (Target::*set)(Rgb), uint32_t color) {
    auto tweened = of(get, set, color);
    tweened.tracks.front().isColor = true;
    return tweened;
}

}  // namespace prop
}  // namespace platform
