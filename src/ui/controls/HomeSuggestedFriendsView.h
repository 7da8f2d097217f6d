#pragma once

#include "ui/utils/Views.h"

namespace logic {
class FriendModel;
}

namespace ui {

// Suggests up to three Facebook friends to invite with a gift, above a button that leads to all the others. It hides
// while there is nobody to suggest. Its owner sets only its width.
class HomeSuggestedFriendsView : public Control {
public:
    static constexpr int HEIGHT = 430;  // Design pixels.

    void init() override;

protected:
    void draw() override;

private:
    void rebuildFriendRow();
    void addFriend(const Ptr<FriendModel>& suggested, double x);

    Ptr<Label> title = addChild(makeRichLabel(L("invite_footer"), Fonts::AVENIR_MEDIUM, 30, Colors::GREY_DARK));
    Ptr<Control> friendRow = add<Control>();
    Ptr<Button> inviteButton;
};

}  // namespace ui
