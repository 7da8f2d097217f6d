/*
 * Draws the children and the mask into a layer, then paints that layer in their place. The layer
 * is reused until a repaint is requested or it no longer suits the painter and density.
 */
#include "platform/display/MaskedContainer.h"

#include "platform/display/render/Layer.h"

namespace platform {

MaskedContainer::MaskedContainer(Ptr<DisplayObject> mask) : layer(std::make_unique<Layer>()) {
    setMask(std::move(mask));
}

MaskedContainer::~MaskedContainer() {
    // The mask may be held elsewhere and outlive this container.
    if (_mask) watch(*_mask, false);
}

void MaskedContainer::setMask(Ptr<DisplayObject> mask) {
    if (_mask) watch(*_mask, false);
    _mask = std::move(mask);
    if (_mask) {
        _mask->removeFromParent();
        watch(*_mask, true);
    }
    requestRepaint();
}

void MaskedContainer::paint(Painter& painter) {
    if (!_mask) return Container::paint(painter);
    const double density = painter.sharpDensity();
    if (needsRepaint() || !layer->suits(painter, density)) {
        // The qualified call draws the children; a plain `paint` would come back to this override.
        layer->drawMasked(
            painter, density, [this](Painter& into) { Container::paint(into); },
            [this](Painter& into) { _mask->render(into); });
    }
    layer->paint(painter, 0xFFFFFF, 1);
}

}  // namespace platform
