#pragma once

#include "platform/controls/Control.h"
#include "ui/Prelude.h"

namespace logic {
class Collectible;
class FriendModel;
}  // namespace logic

namespace ui {

// The marks and the mode of a collectible card. Every field may be left out.
struct CardOptions {
    Ptr<FriendModel> sender;     // The mysterious friend's cards show no count.
    int count = 0;               // Copies, on a tab that hangs below the card; 0 for none.
    bool isNew = false;          // The first-time badge.
    bool fromWelcome = false;    // The tutorial's: a shadow, and neither count nor badge.
    bool isSocialImage = false;  // For a shared picture: a light shadow, and no lock.
    bool greydOut = false;       // Not received yet: a silhouette without a name.
    bool showIfLocked = true;    // An item above the player's level says from which level it counts.
};

// The collectible card that every celebration shows. It is built once and never redraws.
//
//     add<GiftsOpeningRecapViewItem>(wonder, CardOptions{.isNew = true})->animateUp(0.7);
class GiftsOpeningRecapViewItem : public Control {
public:
    // Design pixels.
    static constexpr int WIDTH = 280;
    static constexpr int HEIGHT = 360;

    explicit GiftsOpeningRecapViewItem(Ptr<Collectible> gift, const CardOptions& options = {});

    // Rises from a stage's height below, after a delay in seconds. The card's own place and bounds stay.
    void animateUp(double delay, Callback<> callback = {});

    const Ptr<Collectible> gift;
    const bool isNew;

private:
    void addBackground(const CardOptions& options);
    void addPicture(double top, bool silhouette);
    void addName(const CardOptions& options);
    void addLockedLine();
    void addStroke();
    void addNewBadge();
    void addCountTab(int count);

    const Ptr<Container> content = add<Container>();
};

}  // namespace ui
