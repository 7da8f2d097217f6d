/*
 * Draws content into an offscreen surface once, then paints that surface as a single quad for as
 * long as it suits. A redraw records the content into a draw list first, because the list's bounds
 * decide the surface's size and origin. The statistics are counted before the renderer is needed,
 * so they come out even when there is none.
 */
#include "platform/display/render/Layer.h"

#include "platform/core/Numbers.h"
#include "platform/display/render/Renderer.h"

namespace platform {

bool Layer::suits(const Painter& painter, double wanted) const {
    return surface && density == wanted && (!painter.renderer() || painter.renderer() == renderer);
}

void Layer::drawMasked(const Painter& painter, double wanted, const Content& content, const Content& mask) {
    // record() scales by this member, so it must be set first.
    density = wanted;
    const DrawList contentList = record(painter, content);
    const DrawList maskList = record(painter, mask);
    // Only where content and mask overlap can anything remain.
    startOver(painter, intersected(contentList.bounds(), maskList.bounds()), 1);

    const auto maskSurface = std::make_shared<Surface>(Surface::Format::Target, surface->width(), surface->height());
    const DrawList masking = DrawList::covering({maskSurface, Blend::Mask});
    masking.countInto(painter.stats());
    if (!renderer) return;
    fill(*surface, contentList);
    fill(*maskSurface, maskList);
    renderer->drawToSurface(masking, *surface, {});
}

void Layer::drawBlurred(const Painter& painter, double wanted, const Content& content, double deviation) {
    density = wanted;
    const DrawList list = record(painter, content);
    // The blur spreads past the content by its reach. A deviation of 3 at density 2 is 6 pixels,
    // which reach 15, so the margin is 16.
    startOver(painter, list.bounds(), Renderer::blurReach(deviation * density) + 1);
    painter.stats().drawCalls += Renderer::BLUR_PASSES;
    if (!renderer) return;
    fill(*surface, list);
    renderer->blurSilhouette(*surface, deviation * density);
}

void Layer::paint(Painter& painter, uint32_t color, double alpha) const {
    const Painter::Scope scope(painter);
    painter.enter({}, alpha);
    painter.snapToPixels(density);
    // The kept rectangle is in pixels and the painter expects the object's units: 100 pixels at
    // density 2 become 50 units.
    const TexturedQuad quad{Matrix::scaling(1 / density).map(pixels), {0, 0, 1, 1}, color};
    painter.drawQuads(surface, {&quad, 1});
}

DrawList Layer::record(const Painter& painter, const Content& content) const {
    DrawList list;
    Painter offscreen(list, painter.renderer(), painter.stats(), density);
    content(offscreen);
    list.countInto(painter.stats());
    return list;
}

void Layer::startOver(const Painter& painter, const Rect& contentBounds, double margin) {
    ++painter.stats().layersRedrawn;
    renderer = painter.renderer();
    pixels = wholePixelsAround(contentBounds, margin);
    // An oversized layer loses its right and bottom parts, as the origin stays.
    pixels.width = std::min<double>(pixels.width, Bitmap::MAX_SIDE);
    pixels.height = std::min<double>(pixels.height, Bitmap::MAX_SIDE);
    const int width = truncateToInt(pixels.width);
    const int height = truncateToInt(pixels.height);
    if (!surface || surface->width() != width || surface->height() != height) {
        surface = std::make_shared<Surface>(Surface::Format::Target, width, height);
    }
}

void Layer::fill(Surface& target, const DrawList& list) const {
    // A surface of the same size is reused with its old pixels, so it is wiped first.
    renderer->clear(target, 0);
    renderer->drawToSurface(list, target, {pixels.x, pixels.y});
}

}  // namespace platform
