#pragma once

#include "logic/models/Collectible.h"
#include "ui/utils/Views.h"

namespace ui {

class CollectibleAsset;
class LockHint;

// The card of one member of a family, with its count hanging below it. One that was never owned is a grey shape, and
// answers a tap with a hint.
class CollectionDetailsItem : public Control {
public:
    // Design pixels.
    static constexpr int WIDTH = 250;
    static constexpr int HEIGHT = 340;

    explicit CollectionDetailsItem(Ptr<Collectible> model) : model(std::move(model)) {}
    void init() override;

    // Fades in a variation's stroke and count, which the large card lacks.
    void fadeStroke();

    const Ptr<Collectible> model;
    // The card of an owned member was tapped.
    Signal<>& triggered = event("triggered");

protected:
    void draw() override;

private:
    void buildCountTab();
    void showMember();
    void onFaceTap();

    bool locked = true;

    // Holds everything but the face, which alone takes touches.
    Ptr<Container> container;
    Ptr<CollectibleAsset> asset;
    Ptr<TextField> nameField;
    Ptr<Image> qMark;
    Ptr<Container> countTab;
    Ptr<TextField> countField;
    Ptr<SliceImage> stroke;  // Null on a regular.
    Ptr<LockHint> lockedText;
    Ptr<Image> badge;
};

}  // namespace ui
