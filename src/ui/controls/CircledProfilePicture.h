#pragma once

#include "ui/controls/CircleProfilePicture.h"
#include "ui/graphics/Circle.h"

namespace ui {

// A round profile picture inside a progress ring, which starts empty and grows clockwise from 12 o'clock.
class CircledProfilePicture : public CircleProfilePicture {
public:
    static constexpr uint32_t DEFAULT_COLOR = 0x00B5ED;

    // `size` is the picture's, in design pixels; the control is 16 larger.
    explicit CircledProfilePicture(Ptr<PlayerModel> player, uint32_t circleColor = DEFAULT_COLOR, int size = 100,
                                   Callback<> onLoadComplete = {}, Callback<> onLoadNotComplete = {});

    // Times are in seconds. With a time of 0 the ring jumps, and the callback is not called.
    void animateCircle(double value, double time, double delay = 0, Callback<> completeCallback = {});
    // Stops the ring's animations and shows that share, from 0 to 1.
    void setPercent(double value);
    // The share that the ring shows or is heading for.
    double percent() const { return _percent; }

    // The ring widens as an animation starts.
    bool withSliceWidthAnimation = false;

private:
    Ptr<Circle> circle;
    double _percent = 0;
};

}  // namespace ui
