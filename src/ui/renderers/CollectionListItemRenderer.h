#pragma once

#include "logic/models/Collectible.h"
#include "ui/renderers/AbstractItemRenderer.h"

namespace ui {

class Badge;
class CollectibleAsset;
class LockHint;

// One family in the collection's grid: its picture and name over a bullet for each member, or a grey shape while none
// was ever owned. Its item is the family's regular, or the first phoenix.
class CollectionListItemRenderer : public BasicItemRenderer {
public:
    // Design pixels.
    static constexpr int WIDTH = 190;
    static constexpr int HEIGHT = 260;

    void init() override;
    void setData(const ListItem& item) override;

protected:
    void draw() override;

private:
    void buildCompleteFrame();
    void showFamily();
    // One for each member: whether it was ever owned.
    void showBullets(const std::vector<bool>& owned);
    void onFaceTap();

    Ptr<Collectible> model;
    bool unlocked = false;

    Ptr<CollectibleAsset> asset;
    Ptr<TextField> nameField;
    Ptr<Image> qMark;
    Ptr<Container> bulletsContainer;
    Ptr<Container> completeContainer;
    Ptr<LockHint> lockedText;
    Ptr<Badge> badge;
};

}  // namespace ui
