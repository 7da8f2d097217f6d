#pragma once

#include "logic/models/Collectible.h"
#include "platform/controls/Control.h"
#include "ui/Prelude.h"

namespace ui {

// Makes the postcards that a player can share: cards before sunbeams, over the game's logo.
class ScreenshotBuilder {
public:
    // A fan of the family's cards, those not yet received as silhouettes.
    static Ptr<Control> getFamilyScreenshot(const Ptr<Collectible>& model);
    static Ptr<Control> getItemScreenshot(const Ptr<Collectible>& model);
};

}  // namespace ui
