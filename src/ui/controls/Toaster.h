#pragma once

#include "ui/utils/Views.h"

namespace ui {

// The band that slides down from the top of the screen with a short message, over everything else.
class Toaster : public Control {
public:
    static constexpr int HEIGHT = 90;  // Design pixels.

    void init() override;

    // The text is shown as it is. A tap runs the callback, and sends the band up.
    void setContent(const std::string& labelText, Ptr<DisplayObject> icon = nullptr, Callback<> clickCallback = {});
    // Slides down unless it is down already, and goes up `delay` seconds from now unless it is to stay.
    void show(double delay, bool stayDown);

protected:
    void draw() override;

private:
    void goDown();
    void goUp(double delay);
    void onTap();

    Ptr<Button> button = add<Button>();
    Ptr<Quad> shadow = add<Quad>(1, byCs(2), Colors::BLACK);
    Callback<> tapAction;
    Tween slideDown;
    Tween slideUp;
    // Sliding down or resting there; false from the start of the way up.
    bool isDown = false;
};

}  // namespace ui
