/*
 * Springs a heap of pictures up one after the other, and bursts them in the same order when the
 * owner calls `close`. `init` fills the heap from `PLACEMENTS` and dispatches `complete` a moment
 * after the last picture has landed. The order of that table thus sets which picture lies in front
 * as well as when it comes and goes.
 */
#include "ui/overlays/welcome/WelcomeStepAssets.h"

#include "platform/core/EventLoop.h"
#include "platform/core/Random.h"
#include "ui/animations/Burst.h"
#include "ui/overlays/welcome/WelcomeStep.h"

namespace ui {

namespace {

struct Placement {
    const char* picture;
    // The picture's top left corner at full size, in design pixels from the heap's left and up from the stage's bottom.
    double x;
    double y;
    double scale = 1;
    bool mirrored = false;
};

constexpr Placement PLACEMENTS[] = {
    {"items/brilliantspaceship", -20, 400},  {"wonders/zindyhero", 10, 220},
    {"wonders/volcano", 190, 340},           {"wonders/zindymouse", 200, 110, 0.85},
    {"challenges/ghost", 310, 230, 0.6},     {"items/fourleafclover", 345, 390, 0.85},
    {"items/whiterhino", 480, 160, 1, true}, {"items/horseshoe", 535, 400, 0.75},
};

constexpr double SPRING_SECONDS = 0.7;
constexpr Millis BURST_INTERVAL = 100ms;

Ptr<Image> makePicture(const Placement& place) {
    auto picture = makeCenteredImage(place.picture);
    // The table gives the top left corner, the position is that of the centre. On a stage 1000
    // high, a picture of 200 with y 400 gets 1000 - 400 + 100 = 700, so its top is at 600. Sizes
    // are read before the scale is set, and so are the full ones.
    picture->setPosition(byCs(place.x) + picture->width() / 2, sH() - byCs(place.y) + picture->height() / 2);
    picture->setScale(place.mirrored ? -1 : place.scale, place.scale);
    return picture;
}

}  // namespace

void WelcomeStepAssets::init() {
    setTouchable(false);
    for (const Placement& place : PLACEMENTS) pictures.push_back(heap->addChild(makePicture(place)));
    centerX(*heap, sW() / 2);

    double delay = 0;
    for (size_t i = 0; i < pictures.size(); ++i) {
        delay = 0.05 * static_cast<double>(i);
        springUp(pictures[i], delay);
    }
    // For eight pictures the last delay is 0.35 s, so this comes at 0.35 + 0.7 + 0.8 = 1.85 s.
    Tween::delayedCall(delay + SPRING_SECONDS + 0.8, this, [this] { complete.dispatch(); });
}

void WelcomeStepAssets::springUp(const Ptr<Image>& picture, double delay) {
    // The pointer is used when the entrance ends, after later pictures have added their own, so
    // `shakes` must be a container that leaves its elements in place as it grows.
    Vibration* shake = &shakes.emplace_back(picture, true, false);
    Tween::from(
        picture, SPRING_SECONDS,
        {prop::y(picture->y() + byCs(100)), prop::scale(0.5), prop::alpha(0), prop::rotation(randomBetween(-0.3, 0.3))})
        .delay(delay)
        .ease(Ease::BackOut)
        .onComplete(this, [shake] { shake->start(0.6, 2, false); });
}

void WelcomeStepAssets::close(Callback<> callback) {
    Millis delay{0};
    for (const auto& picture : pictures) {
        delay += BURST_INTERVAL;
        loop().after(delay, {picture, [target = picture.get()] { WelcomeStep::burstAway(*target); }});
    }
    // Eight pictures burst at 100 to 800 ms, and the callback comes 700 ms plus a burst's duration
    // after the call.
    loop().after(delay - BURST_INTERVAL + Millis(Burst::durationMs), std::move(callback));
}

}  // namespace ui
