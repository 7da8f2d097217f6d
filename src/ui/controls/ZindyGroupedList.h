#pragma once

#include "logic/utils/FriendsSort.h"
#include "platform/controls/GroupedList.h"
#include "ui/Prelude.h"

namespace ui {

// The game's grouped list, with its headers and its scroll bar.
class ZindyGroupedList : public GroupedList {
public:
    ZindyGroupedList();

    // A disabled list is half transparent and takes no touches.
    void enable();
    void disable();
};

std::vector<ListGroup> toListGroups(const std::vector<FriendGroup>& groups);

}  // namespace ui
