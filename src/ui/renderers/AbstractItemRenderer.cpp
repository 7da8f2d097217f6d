/*
 * Draws a row in a fixed order: data, then size, then layout.
 */
#include "ui/renderers/AbstractItemRenderer.h"

namespace ui {

namespace {

constexpr double DEFAULT_HEIGHT = 100;  // Screen pixels.

}  // namespace

void AbstractItemRenderer::dispose() {
    setData({});
    ItemRenderer::dispose();
}

void AbstractItemRenderer::draw() {
    const bool dataChanged = isInvalid(Invalid::DATA);
    if (dataChanged) commitData();
    // The sizing stands left of `||` because it must run even when the size is already invalid.
    const bool sizeChanged = autoSizeIfNeeded() || isInvalid(Invalid::SIZE);
    if (dataChanged || sizeChanged) layout();
}

bool AbstractItemRenderer::autoSizeIfNeeded() {
    return setMeasuredSize(width(), DEFAULT_HEIGHT);
}

}  // namespace ui
