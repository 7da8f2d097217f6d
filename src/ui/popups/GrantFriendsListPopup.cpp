/*
 * Pairs a translated explanation with a fixed "Ok", and keeps the callback for `act`.
 */
#include "ui/popups/GrantFriendsListPopup.h"

#include "logic/managers/app/LocalizationManager.h"

namespace ui {

GrantFriendsListPopup::GrantFriendsListPopup(Callback<> callback)
    : CardPopup(L("grant_friends_list"), "Ok"), callback(std::move(callback)) {}

}  // namespace ui
