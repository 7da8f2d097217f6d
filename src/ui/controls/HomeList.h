#pragma once

#include "logic/models/FriendModel.h"
#include "platform/controls/List.h"
#include "ui/Prelude.h"

namespace ui {

// The home screen's list of friends, which ends with a row that leads to more players.
class HomeList : public List {
public:
    HomeList();

    // A friend who is given twice gets one row.
    void setData(const FriendList& friends);
};

}  // namespace ui
