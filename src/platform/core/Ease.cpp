/*
 * Maps a tween's time to its progress. Plain functions give the basic curves, and the templates
 * `out` and `inOut` mirror them at compile time, so an `Ease` needs just a function pointer. The
 * call operator settles both ends itself, then runs the curve or, where the pointer is null, slow
 * motion.
 */
#include "platform/core/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

using std::numbers::pi;

double linear(double time) {
    return time;
}

double quad(double time) {
    return time * time;
}

double quart(double time) {
    return quad(quad(time));
}

double expo(double time) {
    // Since 2^10 is 1024, subtracting 1 and dividing by 1023 makes the curve run from 0 to 1.
    return (std::exp2(10 * time) - 1) / 1023;
}

double sine(double time) {
    return 1 - std::cos(time * pi / 2);
}

double back(double time) {
    constexpr double PULL = 1.70158;  // Overshoots by a tenth.
    return time * time * ((PULL + 1) * time - PULL);
}

// A fall, then three hops, each half as long and a quarter as high as the one before.
double bounceOut(double time) {
    const double falls = time * 2.75;
    if (falls < 1) return quad(falls);
    double halfHop = 0.5;
    double peak = 1.5;
    while (falls > peak + halfHop) {
        // Peaks lie at 1.5, 2.25 and 2.625. At time 0.8 `falls` is 2.2, past the first hop's end
        // at 2, so the second applies: 1 - 0.0625 + 0.0025 = 0.94.
        peak += 1.5 * halfHop;
        halfHop /= 2;
    }
    return 1 - quad(halfHop) + quad(falls - peak);
}

double elasticOut(double time) {
    constexpr double PERIOD = 0.3;
    // At time 1 this comes to about 1.0005; `operator()` answers exactly 1 there instead.
    return 1 - std::exp2(-10 * time) * std::cos(2 * pi * time / PERIOD);
}

template <double (*in)(double)>
double out(double time) {
    return 1 - in(1 - time);
}

template <double (*in)(double)>
double inOut(double time) {
    return time < 0.5 ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
}

}  // namespace

constinit const Ease Ease::Linear{linear};
constinit const Ease Ease::QuadIn{quad}, Ease::QuadOut{out<quad>}, Ease::QuadInOut{inOut<quad>};
constinit const Ease Ease::QuartIn{quart}, Ease::QuartOut{out<quart>}, Ease::QuartInOut{inOut<quart>};
constinit const Ease Ease::ExpoIn{expo}, Ease::ExpoOut{out<expo>}, Ease::ExpoInOut{inOut<expo>};
constinit const Ease Ease::SineIn{sine}, Ease::SineOut{out<sine>}, Ease::SineInOut{inOut<sine>};
constinit const Ease Ease::BackIn{back}, Ease::BackOut{out<back>}, Ease::BackInOut{inOut<back>};
constinit const Ease Ease::BounceOut{bounceOut};
constinit const Ease Ease::ElasticOut{elasticOut};

Ease Ease::slowMotion(double linearShare, double strength) {
    Ease ease(nullptr);
    ease.linearShare = std::clamp(linearShare, 0.0, 1.0);
    // With no slowing part left, any strength would make the progress jump at both ends, so it is
    // dropped.
    ease.strength = ease.linearShare < 1 ? strength : 0;
    return ease;
}

double Ease::operator()(double time) const {
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    return curve ? curve(time) : slowMotionAt(time);
}

double Ease::slowMotionAt(double time) const {
    if (time > 0.5) return 1 - slowMotionAt(1 - time);
    const double line = std::lerp(time, 0.5, strength);
    const double slowingTime = (1 - linearShare) / 2;
    // A linear share of 1 makes `slowingTime` 0, and the comparison then keeps the division from
    // being reached.
    return time < slowingTime ? line * out<quart>(time / slowingTime) : line;
}

}  // namespace platform
