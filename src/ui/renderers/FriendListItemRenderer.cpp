/*
 * Shows a friend, the search bar or the smart match button in the same kind of row. `setData`
 * takes the item and listens to the friend, `commitData` switches the parts on and off, and
 * `layout` places them. An item that is no friend leaves `friendModel` null, which hides the
 * friend's content.
 */
#include "ui/renderers/FriendListItemRenderer.h"

#include "logic/models/FriendModel.h"
#include "ui/controls/ProfilePicture.h"
#include "ui/controls/SearchBar.h"
#include "ui/controls/SmartMatchButton.h"

namespace ui {

FriendListItemRenderer::FriendListItemRenderer() : RuledRowRenderer(HEIGHT) {}

void FriendListItemRenderer::init() {
    picture = content->add<ProfilePicture>(nullptr, true, true);
    picture->setSize(byCs(70), byCs(70));
    picture->setPosition(byCs(40), roundHalfUp((height() - picture->height()) / 2));
    nameField->setX(byCs(130));
    levelField->setX(byCs(130));
    centerY(*chevron, height() / 2);

    background->touched.add(this, [this] {
        // The frame follows the press, so that it does not stay white on a pressed row.
        picture->setFrameColor(background->state() == ButtonState::Up ? Colors::WHITE : PRESSED_COLOR);
    });
}

void FriendListItemRenderer::dispose() {
    // Needed here because `setData` ignores an empty item and so would not leave the friend.
    leaveFriend();
    RuledRowRenderer::dispose();
}

void FriendListItemRenderer::setData(const ListItem& item) {
    if (!item) return;
    RuledRowRenderer::setData(item);
    leaveFriend();
    friendModel = item.as<FriendModel>();
    if (friendModel) friendModel->change.add(this, [this] { invalidate(Invalid::DATA); });
}

void FriendListItemRenderer::leaveFriend() {
    if (friendModel) friendModel->change.removeAll(this);
}

void FriendListItemRenderer::commitData() {
    content->setVisible(friendModel != nullptr);
    setReactsToTouch(friendModel != nullptr);
    if (friendModel) showFriend();
    showSpecialItem();
}

void FriendListItemRenderer::showFriend() {
    const bool plays = friendModel->isZindyPlayer();
    picture->setFriend(friendModel);
    // A player's level line takes the space 33 below the name, so the name moves up from 45 to 35.
    nameField->setY(byCs(plays ? 35 : 45));
    levelField->setVisible(plays);
    levelField->setText(L("my_friends_8") + " " + std::to_string(friendModel->levelInt()));
    levelField->setY(nameField->y() + byCs(33));
}

void FriendListItemRenderer::showSpecialItem() {
    const bool isSearch = data() == SEARCH_BAR_ITEM;
    if (isSearch && !searchBar) {
        searchBar = add<SearchBar>();
        searchBar->setPreviewText(L("my_friends_10"));
        // A tap is meant for the row, not for the bar.
        searchBar->setTouchable(false);
    }
    if (searchBar) searchBar->setVisible(isSearch);

    const bool isSmartMatch = data() == SMART_MATCH_ITEM;
    if (isSmartMatch && !smartMatchButton) smartMatchButton = add<SmartMatchButton>();
    if (smartMatchButton) smartMatchButton->setVisible(isSmartMatch);
}

void FriendListItemRenderer::layout() {
    RuledRowRenderer::layout();
    chevron->setX(width() - byCs(50));
    // The name's room ends at the chevron, which must therefore be placed first.
    if (friendModel) fitName();
    if (searchBar) searchBar->setSize(width(), height());
    if (smartMatchButton) centerOn(*smartMatchButton, width() / 2, height() / 2);
}

// A name too wide for its room shrinks, down to half its size, and is cut at that size if it is still too wide.
void FriendListItemRenderer::fitName() {
    const double room = chevron->x() - byCs(10) - nameField->x();
    // Twice the room fits at half scale. In a room of 200, a name 300 wide stays whole and shrinks
    // to 0.67, while one of 500 is cut to 400 and shown at 0.5.
    nameField->fitText(friendModel->displayName(), room / SMALLEST_NAME_SCALE);
    nameField->setScale(std::clamp(room / std::max(1.0, nameField->width()), SMALLEST_NAME_SCALE, 1.0));
}

}  // namespace ui
