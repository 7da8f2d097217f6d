#pragma once

namespace platform {

// How a tween's progress follows its time. Every ease leads from 0 to 1; some overshoot on the way.
class Ease {
public:
    static const Ease Linear;
    static const Ease QuadIn, QuadOut, QuadInOut;
    static const Ease QuartIn, QuartOut, QuartInOut;
    static const Ease ExpoIn, ExpoOut, ExpoInOut;
    static const Ease SineIn, SineOut, SineInOut;
    static const Ease BackIn, BackOut, BackInOut;
    static const Ease BounceOut;
    static const Ease ElasticOut;

    // Slows into a linear middle that takes `linearShare` of the time, then speeds out of it. At strength 0 the
    // whole is linear; at 1 the middle stands still.
    static Ease slowMotion(double linearShare, double strength);

    // The progress at a time between 0 and 1.
    double operator()(double time) const;

private:
    using Curve = double (*)(double time);

    constexpr explicit Ease(Curve curve) : curve(curve) {}
    double slowMotionAt(double time) const;

    Curve curve;  // Null for slow motion.
    double linearShare = 0;
    double strength = 0;
};

}  // namespace platform
