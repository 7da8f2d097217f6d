#pragma once

#include "ui/utils/Views.h"

namespace logic {
class FriendModel;
}

namespace ui {

class SearchBar;
class ZindyGroupedList;

// A search field over all the player's friends, who are filtered as the player types. No wonder comes meanwhile.
class SearchFriendsOverlay : public Control {
public:
    void init() override;

    // Cleared when the overlay leaves the stage.
    Ptr<FriendModel> selectedFriend;
    // The overlay stays open.
    Signal<>& friendSelected = event("select");

protected:
    void draw() override;

private:
    void onOpened();
    void onClosed();
    void close() { removeFromParent(); }
    void filterFriends();
    void onRowChosen();

    Ptr<Quad> background = add<Quad>(1, 1, Colors::WHITE);
    Ptr<SearchBar> searchBar;
    Ptr<ZindyGroupedList> list;
    Ptr<Button> veil;
    Ptr<Image> footerBand;
};

}  // namespace ui
