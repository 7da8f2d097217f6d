/*
 * Shows a gradient texture as one image, resized when the control's size is invalid. A NaN opacity
 * falls back to the default.
 */
#include "ui/graphics/GradientBackground.h"

namespace ui {

GradientBackground::GradientBackground(uint32_t color1, uint32_t color2, double opacity)
    : image(add<Image>(Assets::getGradientTexture(color1, color2))) {
    image->setAlpha(std::isnan(opacity) ? DEFAULT_OPACITY : opacity);
}

void GradientBackground::draw() {
    if (isInvalid(Invalid::SIZE)) image->setSize(width(), height());
}

}  // namespace ui
