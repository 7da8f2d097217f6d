#pragma once

#include "platform/display/Stage.h"
#include "ui/Prelude.h"

namespace ui {

// Takes pictures of the stage.
class Screenshot {
public:
    // What the stage shows within the rectangle of an upright object. No animation advances.
    static Bitmap takeScreenshot(const DisplayObject& image);
};

}  // namespace ui
