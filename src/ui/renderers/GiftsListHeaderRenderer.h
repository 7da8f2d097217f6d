#pragma once

#include "ui/renderers/RuledRowRenderer.h"

namespace logic {
class FriendModel;
}

namespace ui {

// The header of a group of the gift shop.
struct GiftGroupHeading {
    std::string title;
    bool recommended = false;
    Ptr<FriendModel> friendModel;
};

// The header row of the gift lists and the friend lists. Its item is a `GiftGroupHeading` or a title.
class GiftsListHeaderRenderer : public RuledRowRenderer {
public:
    static constexpr int HEIGHT = 30;  // Design pixels.

    GiftsListHeaderRenderer();

protected:
    void commitData() override;
    void layout() override;

private:
    // Design pixels before the title, and between the title and the recommendation.
    static constexpr int MARGIN = 20;
    // Design pixels at the right that the friend's picture takes.
    static constexpr int PICTURE_ROOM = 85;

    std::string recommendationText;  // Whole, as it shows when it fits.
    Ptr<Quad> band = content->add<Quad>(1, 1, PRESSED_COLOR);
    Ptr<Label> title = content->addChild(makeLabel("", Fonts::AVENIR_HEAVY, 20, Colors::GREY_LIGHT));
    Ptr<Label> recommendation = content->addChild(makeLabel("", Fonts::AVENIR_HEAVY, 20, Colors::GREEN));
};

}  // namespace ui
