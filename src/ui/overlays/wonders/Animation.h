#pragma once

#include <string>
#include <vector>

#include "logic/models/WonderAnimationModel.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Seconds.h"
#include "platform/core/Tween.h"
#include "platform/display/Props.h"
#include "ui/overlays/wonders/WonderGraphic.h"

namespace ui {

class CollectibleAsset;
class LoadingAnimation;

// The base of the motion patterns. It checks a wonder's motion data, gets its picture, and reports the catch or the
// miss; a pattern places the graphic and moves it. Positions are in stage pixels, and a graphic's is its centre.
class Animation : public Object {
public:
    static constexpr int DIRECTION_RIGHT = 1;
    static constexpr int DIRECTION_LEFT = 2;
    static constexpr int DIRECTION_ALT = 3;
    static constexpr int DIRECTION_RANDOM = 4;

    // `wonder` receives the graphic, and owns the pattern.
    Animation(Container& wonder, const WonderAnimationModel& data);
    void init() override;

    // Shows the graphic and sets it going: now, or when its picture arrives.
    void startAnimation();

    // Not active when the pattern has registered no motion, or that motion is over.
    Tween firstTween() const { return tweens.empty() ? Tween() : tweens.front().tween; }
    // Makes the rest of that motion last so many seconds. False when it is not active.
    bool drawOutFirstTween(double seconds);

    bool dataError = false;
    Ptr<WonderGraphic> mainGraphic;  // Null until the picture is there.
    Signal<Point> catched;           // With the point of the catching touch.
    Signal<> missed;

protected:
    using Properties = std::vector<Tweened<WonderGraphic>>;

    virtual void start();
    // A touch on the graphic. Here, the catch.
    virtual void onWonderGraphicInteractionComplete(Point catchPoint);
    // There may be no graphic: a picture that cannot be had is a miss.
    virtual void onWonderMissed();
    void handleAnimationDataError(const std::string& infos = "");

    // A motion of the graphic, and a sequence of motions, that the catch or the miss will stop.
    Tween tween(double seconds, const Properties& properties, Ease ease, Callback<> onComplete = {});
    void timeline(const std::vector<Tween>& steps);
    void startBounce();
    // Upright and at full size, wherever a pass or a bounce was cut short.
    void resetPose();
    // For a pattern that grows out of nothing and never turns round.
    void placeUnseen(Point place);

    // Answers whether this touch is the one that catches.
    bool countTouch() { return ++catchedCount == toCatch; }
    bool caught() const { return _caught; }

    static bool coinToss();
    static Point randomPointIn(const Rect& area);
    // Left or top, rather than right or bottom: as the direction says, else by a new toss.
    bool startsOnFirstSide() const;

    // The band: the full width, `rangeY` high, centred.
    Rect getInsideBounds() const;
    // Where the object's centre may be with all of it inside the band.
    Rect getInsideBoundsForGraphic(const DisplayObject& object) const;
    // Across, from just off one side to just off the other; down, from touching the top to touching the bottom.
    Rect getOutsideBoundsForGraphic(const DisplayObject& object) const;

    Container& wonder;
    const WonderAnimationModel data;
    const double stageWidth;
    const double stageHeight;
    const double duration = data.duration;
    const double rotation = data.rotation;
    const double size_factor = data.size_factor;
    const double delay = data.delay;
    const double rangeY = data.rangeY * stageHeight;
    const int count = data.count;
    const int toCatch = data.toCatch;
    const std::vector<std::string>& customValues = data.customValues;
    Rect bounds;

private:
    struct Motion {
        Tween tween;
        Properties properties;
        Ease ease;
        Callback<> onComplete;
    };

    void checkData();
    void createGraphic();
    void showLoadingWheel();
    void stopWaitingForPicture();
    void onPictureReady();
    void stopMotions();

    Ptr<CollectibleAsset> picture;
    Ptr<LoadingAnimation> loadingWheel;
    ScheduledCall slowPicture;
    std::vector<Motion> tweens;
    std::vector<Tween> timelines;
    int catchedCount = 0;
    bool startRequested = false;
    bool _caught = false;
};

}  // namespace ui
