#include "platform/display/render/FilterEffect.h"

#include <cmath>

namespace platform {

void FilterEffect::apply(Painter& painter, bool contentChanged, const Layer::Content& content) {
    // In stage pixels, for a blur of 1. Blurs add up as variances do.
    constexpr double UNIT_DEVIATION = 3;
    if (const auto& look = _filter.halo) {
        if (contentChanged || !halo.suits(painter, painter.density())) {
            halo.drawBlurred(painter, painter.density(), content,
                             UNIT_DEVIATION * std::sqrt(std::max(0.0, look->blur)));
        }
        const Painter::Scope scope(painter);
        painter.shift(look->offset);
        halo.paint(painter, look->color, look->alpha);
    }
    if (_filter.colorMatrix) painter.applyColorMatrix(*_filter.colorMatrix);
}

}  // namespace platform
