#pragma once

#include <optional>

#include "ui/screens/RetractableScreen.h"

namespace logic {
class FriendModel;
}

namespace ui {

class Badge;
class GoalsView;
class HomeList;
class HomePendingGiftsView;
class HomeProfileView;
class TopButtons;

// Where the game happens between visits to the other screens: the player's profile, the current goal or the gifts
// that wait, and the friends.
class HomeScreen : public RetractableScreen {
public:
    void init() override;

    // Null until the screen is first asked for.
    static Ptr<HomeScreen> instance();
    // The top left corner of the collection button on the stage, to which new cards fly. None without a home screen.
    static std::optional<Point> collectionButtonPosition();

    // The title and the two buttons beside it make way for a gift that is being sent.
    void setHeaderVisible(bool visible);

    // Refills the list.
    void setFriends();

    // The friend who is to receive a gift. Cleared each time the home screen shows.
    static inline Ptr<FriendModel> selectedFriend;

protected:
    void added() override;
    void draw() override;
    void listScrollHandler() override;

private:
    void buildHeader();
    void buildTopButtons();
    void followManagers();
    void onGameSessionReady();
    void onFriendChosen();
    void placeList();
    void refreshBadges();
    void layOutBlocks();

    Ptr<Badge> upgradesButtonBadge;
    Ptr<Badge> collectionBadge;
    Ptr<HomeProfileView> profileView;
    Ptr<TopButtons> topButtons;
    Ptr<GoalsView> goalsView;
    Ptr<HomePendingGiftsView> pendingGiftsView;
    Ptr<HomeList> friendsList;
};

}  // namespace ui
