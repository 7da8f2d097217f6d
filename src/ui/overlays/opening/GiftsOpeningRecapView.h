#pragma once

#include <vector>

#include "platform/controls/Control.h"
#include "ui/Prelude.h"

namespace platform {
class ScrollContainer;
}

namespace logic {
class FriendModel;
class GiftModel;
}  // namespace logic

namespace ui {

class Confetti;
class GiftsOpeningRecapViewItem;
class Sunbeams;

// The copies of one collectible in an opened bundle.
struct RecapGroup {
    Ptr<GiftModel> gift;
    int count = 0;
    bool isNew = false;
};

// The end of an opening: the sender, the total reward, and a scrolling grid of cards. Once the cards are in, a tap
// dispatches the event "close"; the view does not close itself.
class GiftsOpeningRecapView : public Control {
public:
    // Design pixels.
    static constexpr int GAP_X = 20;
    static constexpr int GAP_Y = 60;

    GiftsOpeningRecapView(Ptr<FriendModel> sender, std::vector<RecapGroup> items, bool isChallenges);
    void init() override;

    // Flies the cards to the collection, and answers how many seconds that takes.
    double close();

private:
    void buildTopBlock();
    Ptr<Container> makeRewardLine() const;
    double totalReward() const;
    void buildCards();
    void placeCards();
    void buildScroller();
    void raiseCards();

    const Ptr<FriendModel> sender;
    std::vector<RecapGroup> items;
    const bool isChallenges;

    const Ptr<Sunbeams> sunbeams;
    const Ptr<Container> topBlock;
    const Ptr<Confetti> confetti;
    const Ptr<ScrollContainer> scroller;
    const Ptr<Container> grid;
    std::vector<Ptr<GiftsOpeningRecapViewItem>> cards;
    Rect rewardLineBounds;
};

}  // namespace ui
