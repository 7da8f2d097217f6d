#pragma once

#include "ui/screens/RetractableScreen.h"

namespace logic {
class FriendModel;
class GiftModel;
}  // namespace logic

namespace ui {

class GiftingSteps;

// The base of the two screens on which a gift and its recipient are chosen.
class GiftingScreen : public RetractableScreen {
public:
    GiftingScreen();

protected:
    // Goes home first, where the sending is shown. The arguments are copies, since that clears the selections.
    static void sendGift(Ptr<GiftModel> gift, Ptr<FriendModel> recipient, std::string location, std::string source);

    // In `content`, above the picture; the subclass places it.
    const Ptr<GiftingSteps> steps;
};

}  // namespace ui
