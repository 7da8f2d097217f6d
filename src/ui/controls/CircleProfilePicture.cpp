/*
 * Layers a translucent disc and a picture masked by a smaller disc, both centred in the control.
 */
#include "ui/controls/CircleProfilePicture.h"

#include "logic/assets/Assets.h"
#include "platform/display/MaskedContainer.h"
#include "ui/utils/Metrics.h"

namespace ui {

namespace {

Ptr<Image> makeDisc(double diameter) {
    const auto disc = Assets::getImage("profilePictureBg");
    disc->setSize(diameter, diameter);
    return disc;
}

}  // namespace

CircleProfilePicture::CircleProfilePicture(Ptr<PlayerModel> player, int size, Callback<> onLoadComplete,
                                           Callback<> onLoadNotComplete) {
    const double outer = byCs(size + 16);
    const double inner = byCs(size);
    setSize(outer, outer);
    // Stays the first child: CircledProfilePicture inserts its ring at index 1, between this and
    // the picture.
    addChild(makeDisc(outer))->setAlpha(0.4);

    const auto round = add<MaskedContainer>(makeDisc(inner));
    // With size 100, the disc measures 116 and the picture 100 design pixels, which leaves a rim
    // of 8.
    round->setPosition((outer - inner) / 2, (outer - inner) / 2);
    picture = round->add<ProfilePicture>(std::move(player), false, false, std::move(onLoadComplete),
                                         std::move(onLoadNotComplete));
    picture->setSize(inner, inner);
    // Validates now instead of waiting for a later pass, so a picture at hand can report during
    // construction.
    picture->validate();
}

}  // namespace ui
