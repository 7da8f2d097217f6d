#pragma once

#include "ui/renderers/AbstractItemRenderer.h"

namespace logic {
class UpgradeModel;
}

namespace ui {

// One upgrade, with a red tag while the player holds free copies of it. A tap grants it, free copy or not.
class UpgradesListItemRenderer : public BasicItemRenderer {
public:
    static constexpr int HEIGHT = 180;  // Design pixels.

    void init() override;

protected:
    void commitData() override;
    void layout() override;

private:
    void buildFreeTag();
    void showIcon();
    void showFreeCopies();

    Ptr<UpgradeModel> upgradeModel;

    Ptr<Button> bgButton;
    Ptr<Container> container;
    Ptr<Quad> line;
    Ptr<Image> icon;
    Ptr<TextField> nameLabel;
    Ptr<TextField> descriptionLabel;
    // Its origin is the tag's top left corner.
    Ptr<Container> freeTag;
    Ptr<Image> freeBg;
    Ptr<TextField> countLabel;
};

}  // namespace ui
