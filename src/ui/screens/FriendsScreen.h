#pragma once

#include "ui/screens/GiftingScreen.h"

namespace ui {

class FriendsList;

// The friend picker. With a gift already chosen a tap on a friend sends it; otherwise it leads to the gift shop.
class FriendsScreen : public GiftingScreen {
public:
    void init() override;

    // The next showing opens on the Facebook tab, and clears this.
    static inline bool forceDisplayFacebookTab = false;

protected:
    void added() override;
    void draw() override;

private:
    enum Tab { PLAYERS, FACEBOOK };

    void displayZindyKivFriends();
    void displayFacebookFriends();
    void openTab(Tab tab);
    void restartList();
    bool showsPlayers() const;
    void showChosenGift();
    void onFriendChosen();

    Ptr<FriendsList> friendsList;
};

}  // namespace ui
