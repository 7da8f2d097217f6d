#pragma once

#include "ui/controls/ZindyGroupedList.h"

namespace ui {

class SearchFriendsOverlay;

// The list from which a friend is picked. A long one starts with a row that opens the search over the whole screen,
// which must be the list's grandparent.
class FriendsList : public ZindyGroupedList {
public:
    void init() override;

    void setData(const std::vector<FriendGroup>& friends);

    // Read by `setData`.
    bool withSmartMatchButton = false;
    // The friend chosen last, in the list or in the search.
    Ptr<FriendModel> selectedFriend;
    Signal<>& friendSelected = event("select");

private:
    void onRowChosen();
    void choose(Ptr<FriendModel> chosen);
    void openSearch();

    Ptr<SearchFriendsOverlay> searchOverlay;
};

}  // namespace ui
