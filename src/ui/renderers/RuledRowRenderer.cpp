/*
 * Stretches the button and the hairline to the row's size. The content and the line refuse
 * touches, so that the button beneath them gets them.
 */
#include "ui/renderers/RuledRowRenderer.h"

namespace ui {

RuledRowRenderer::RuledRowRenderer(int height) {
    setHeight(byCs(height));
    setReactsToTouch(true);
    content->setTouchable(false);
    line->setTouchable(false);
}

void RuledRowRenderer::layout() {
    background->setSize(width(), height());
    line->setWidth(width());
    line->setY(height() - 1);
}

void RuledRowRenderer::setReactsToTouch(bool reacts) {
    background->setPressedSkin(reacts ? pressedSkin : nullptr);
}

}  // namespace ui
