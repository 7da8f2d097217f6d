#pragma once

#include "ui/renderers/RuledRowRenderer.h"

namespace logic {
class FriendModel;
}

namespace ui {

class ProfilePicture;
class SearchBar;
class SmartMatchButton;

// A row of the friend picker: a friend, or one of the two items below.
class FriendListItemRenderer : public RuledRowRenderer {
public:
    static constexpr int HEIGHT = 124;  // Design pixels.
    static constexpr auto SEARCH_BAR_ITEM = "searchBarButton";
    static constexpr auto SMART_MATCH_ITEM = "smartMatchButton";

    FriendListItemRenderer();
    void init() override;
    void dispose() override;
    void setData(const ListItem& item) override;

protected:
    void commitData() override;
    void layout() override;

private:
    static constexpr double SMALLEST_NAME_SCALE = 0.5;

    void leaveFriend();
    void showFriend();
    void fitName();
    void showSpecialItem();

    Ptr<FriendModel> friendModel;
    Ptr<ProfilePicture> picture;
    Ptr<Label> nameField = content->addChild(makeLabel("", Fonts::AVENIR_MEDIUM, 28, 0x434343));
    Ptr<Label> levelField = content->addChild(makeLabel("", Fonts::AVENIR_ROMAN, 23, 0xAEAEAE));
    Ptr<Image> chevron = content->addChild(Assets::getImage("chevron_green"));
    // Each is made when first needed.
    Ptr<SearchBar> searchBar;
    Ptr<SmartMatchButton> smartMatchButton;
};

}  // namespace ui
