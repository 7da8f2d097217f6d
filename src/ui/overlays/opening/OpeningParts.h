#pragma once

// What the views of an opening have in common.
#include <string>

#include "platform/display/Container.h"
#include "ui/Prelude.h"

namespace logic {
class FriendModel;
}

namespace ui {

struct SenderViews {
    Ptr<DisplayObject> picture;
    Ptr<DisplayObject> name;
};

// The sender's round picture at the top of the stage, and the first name so many screen pixels below it.
SenderViews addSender(Container& parent, const Ptr<FriendModel>& sender, double gap);

// "950", "1.2 million".
std::string shortAmount(double amount);

}  // namespace ui
