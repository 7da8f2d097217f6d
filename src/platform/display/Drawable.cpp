/*
 * Setting the colour requests a repaint only when the value differs.
 */
#include "platform/display/Drawable.h"

namespace platform {

void Drawable::setColor(uint32_t color) {
    change(_color, color);
}

}  // namespace platform
