#pragma once

#include "ui/utils/Views.h"

namespace logic {
class PendingGiftsBundle;
}

namespace ui {

class Badge;

// The tile of one waiting bundle: a wrapped box with the number of its gifts, or the phoenix egg. It pops in when it
// first reaches the stage, and a tap opens the bundle.
class PendingGiftView : public Control {
public:
    explicit PendingGiftView(Ptr<PendingGiftsBundle> bundle) : _bundle(std::move(bundle)) {}
    void init() override;

    const Ptr<PendingGiftsBundle>& bundle() const { return _bundle; }
    void setBundle(Ptr<PendingGiftsBundle> bundle);

    // Seconds until the pop-in.
    double animDelay = 0;

protected:
    void draw() override;

private:
    void buildBox();
    void popIn();

    Ptr<PendingGiftsBundle> _bundle;
    // Its origin is the centre of the tile, whose width grows from 0.
    Ptr<Container> group = add<Container>();
    Ptr<Image> background = group->addChild(makeCenteredImage("home_pendingGift_bg"));
    Ptr<Container> gift = group->add<Container>();
    Ptr<Image> bow;
    Ptr<Badge> badge;
};

}  // namespace ui
