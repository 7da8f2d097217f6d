#pragma once

#include "ui/controls/ProfilePicture.h"

namespace ui {

// A player's picture, cut round, on a translucent disc that is 16 design pixels wider. The control has the size of
// the disc.
class CircleProfilePicture : public Control {
public:
    // `size` is the picture's, in design pixels. With a picture at hand, `onLoadComplete` runs before `make` returns.
    explicit CircleProfilePicture(Ptr<PlayerModel> player, int size = 100, Callback<> onLoadComplete = {},
                                  Callback<> onLoadNotComplete = {});

    const Ptr<PlayerModel>& playerModel() const { return picture->friendModel(); }
    void setPlayerModel(const Ptr<PlayerModel>& player) { picture->setFriend(player); }

    // Null while no picture shows.
    Ptr<Texture> texture() const { return picture->texture(); }

private:
    Ptr<ProfilePicture> picture;
};

}  // namespace ui
