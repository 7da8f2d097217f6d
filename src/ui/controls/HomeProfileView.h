#pragma once

#include <array>

#include "platform/controls/Controls.h"
#include "platform/core/Timer.h"
#include "ui/Prelude.h"

namespace logic {
class FriendModel;
class GiftModel;
}  // namespace logic

namespace ui {

class Circle;
class CircledProfilePicture;

// The top block of the home screen: the player's picture in a ring that shows the way to the next level, and three
// lines beside it. It hosts the animation of a gift that is being sent, and then plays the gift points that it earned.
class HomeProfileView : public Control {
public:
    static constexpr int CONTENT_WIDTH = 570;  // Design pixels.

    void init() override;

protected:
    void draw() override;

private:
    // A figure, and the words that follow it.
    struct Line {
        Ptr<Container> group;
        Ptr<Label> first;
        Ptr<Label> second;
    };

    static constexpr int COUNTER_TICKS = 50;

    void buildLines();
    void startSession();
    void showPlayer();
    void settle();
    void onXpChange();
    void runCounter(double delay);
    void showCount(double giftPoints);
    void showDefaultInfos(double delay);
    void onGiftSendStart(const Ptr<GiftModel>& gift, const Ptr<FriendModel>& recipient);
    void onGiftSendSuccess();
    void pulsePicture(double delay);
    void flashHighlightRing();
    void fillLines();
    void fillLine(const Line& line, const std::string& first, const std::string& second, double step = 1);

    Ptr<Container> block = add<Container>();
    Ptr<Container> pictureHolder = block->add<Container>();
    Ptr<Circle> highlightRing;
    Ptr<CircledProfilePicture> picture;
    Ptr<Container> texts = block->add<Container>();
    std::array<Line, 3> lines;
    Ptr<DisplayObject> sendingAnimation;

    double currentDisplayedGPs = 0;  // The gift points to the next level, as the counter shows them.
    double counterStep = 0;
    Timer luckFieldAnimationTimer{30ms, COUNTER_TICKS};
    double circledTargetPercent = 0;
    bool leveledUp = false;  // Seen, and not yet played on the ring.
};

}  // namespace ui
