#pragma once

#include "platform/display/MaskedContainer.h"
#include "ui/utils/Views.h"

namespace ui {

// A round picture of the chosen gift or friend, with a check mark. It hangs from its origin, centred.
class GiftingStepSlot : public Container {
public:
    GiftingStepSlot();

    // The picture either fits into the circle, or covers it.
    void display(Ptr<DisplayObject> picture, bool fit = true);
    // Leaves the white circle.
    void clear();
    // Null when there is none.
    const Ptr<DisplayObject>& picture() const { return obj; }

private:
    Ptr<Image> background = addChild(Assets::getImage("gifting_step_bg"));
    Ptr<MaskedContainer> area = add<MaskedContainer>(Assets::getImage("profilePictureBg"));
    Ptr<Image> checkMark = addChild(Assets::getImage("gift_validation_checkmark"));
    Ptr<DisplayObject> obj;
};

}  // namespace ui
