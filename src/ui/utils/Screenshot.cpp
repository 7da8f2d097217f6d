/*
 * Converts the object's corner to stage coordinates, rounds it to whole pixels and captures from
 * there.
 */
#include "ui/utils/Screenshot.h"

#include "platform/core/Numbers.h"

namespace ui {

Bitmap Screenshot::takeScreenshot(const DisplayObject& image) {
    const Point corner = image.localToGlobal();
    return Stage::current().capture({roundHalfUp(corner.x), roundHalfUp(corner.y), image.width(), image.height()});
}

}  // namespace ui
