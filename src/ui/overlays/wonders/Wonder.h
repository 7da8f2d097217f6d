#pragma once

#include "platform/display/Container.h"
#include "ui/Prelude.h"

namespace logic {
class WonderModel;
}

namespace ui {

class Animation;

// One wonder on screen: its motion pattern, its sounds, the effects of a catch, and the tip for a player who has never
// caught one. A wonder whose data is bad ends as missed in the next frame.
class Wonder : public Container {
public:
    Wonder(Ptr<WonderModel> wonderModel, Ptr<Signal<bool>> sEnded);
    void init() override;
    void dispose() override;

    void start();
    // Only the first call counts.
    void end(bool won = false);

    const Ptr<WonderModel> wonderModel;
    // Dispatched once, with whether the wonder was caught.
    const Ptr<Signal<bool>> sEnded;

private:
    bool playable() const;
    void playAppearanceSound() const;
    void armTip();
    void showTip();
    void onCatched(Point point);
    void onMissed();

    Ptr<Animation> animation;  // Null when the model names no pattern.
    Ptr<Container> tip;
    bool ended = false;
};

}  // namespace ui
