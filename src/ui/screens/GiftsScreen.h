#pragma once

#include "ui/screens/GiftingScreen.h"

namespace ui {

class BouncingArrow;
class CircledProfilePicture;

// The gift shop: items and challenges by level. A tap on one that the player can pay sends it to the chosen friend,
// or leads to the friend picker when there is none.
class GiftsScreen : public GiftingScreen {
public:
    void init() override;

    // The gift that waits for its recipient. Cleared each time the home screen shows.
    static inline Ptr<GiftModel> selectedGift;

protected:
    void added() override;
    void draw() override;
    void listScrollHandler() override;

private:
    enum Tab { GIFTS, CHALLENGES };

    void buildChatButton();
    void buildFriendMarker();
    template <class Renderer>
    Ptr<ZindyGroupedList> buildList();

    void showList(const Ptr<ZindyGroupedList>& shown);
    bool showsChallenges() const;
    void showTabTip();
    void showRecipient();
    void offerChat();
    void showPointsToNextLevel();
    void rebuildLists();
    void placeFriendMarker();
    void scrollToRecommendation();
    void onGiftChosen(ZindyGroupedList& source);

    Ptr<Button> chatButton;
    Ptr<ZindyGroupedList> giftsList;
    Ptr<ZindyGroupedList> challengesList;

    // The friend's picture, which floats beside the recommended group and points at it when that is out of view.
    Ptr<Container> friendMarker;
    Ptr<CircledProfilePicture> friendPicture;
    Ptr<BouncingArrow> arrow;
    double recommendedOffset = 0;  // Screen pixels.
};

}  // namespace ui
