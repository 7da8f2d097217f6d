#pragma once

#include "ui/popups/CardPopup.h"

namespace ui {

// Explains why the game needs the player's list of friends. Its button runs the callback.
class GrantFriendsListPopup : public CardPopup {
public:
    explicit GrantFriendsListPopup(Callback<> callback);

protected:
    void act() override { callback(); }

private:
    Callback<> callback;
};

}  // namespace ui
