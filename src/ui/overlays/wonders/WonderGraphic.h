#pragma once

#include <optional>

#include "platform/core/Timer.h"
#include "platform/display/Container.h"
#include "ui/Prelude.h"

namespace ui {

// A wonder's touchable picture, centred on its origin. The picture is drawn facing right, and shown mirrored to face
// left until it moves right.
class WonderGraphic : public Container {
public:
    WonderGraphic(Ptr<DisplayObject> image, std::string interaction_id);
    void init() override;

    // Shakes the picture sideways, for so many seconds and by up to so many screen pixels at a time.
    void vibrate(double duration, double amount = 3);

    // Tap or flick. Either way it is the start of the touch that counts.
    const std::string interaction_id;
    // Turns to face the way it moves.
    bool autoScaleX = true;
    // A touch began on the picture, at that point of the stage.
    Signal<Point> catched;

private:
    void faceTravel();
    void shake();
    void centerImage();

    const Ptr<Container> holder = add<Container>();
    const Ptr<DisplayObject> image;
    std::optional<double> lastX;
    Timer shakeTimer{20ms};
    double shakeAmount = 0;
};

}  // namespace ui
