#pragma once

#include "ui/renderers/AbstractItemRenderer.h"
#include "ui/utils/Views.h"

namespace ui {

// A white row of a fixed height with a hairline beneath it, which darkens a little under a finger.
class RuledRowRenderer : public DefaultGroupedListItemRenderer {
protected:
    static constexpr uint32_t PRESSED_COLOR = 0xFAFAFA;

    // In design pixels.
    explicit RuledRowRenderer(int height);

    void layout() override;
    void setReactsToTouch(bool reacts);

    const Ptr<Button> background = add<Button>(make<Quad>(1, 1, Colors::WHITE));
    const Ptr<Container> content = add<Container>();

private:
    Ptr<Quad> pressedSkin = make<Quad>(1, 1, PRESSED_COLOR);
    Ptr<Quad> line = add<Quad>(1, 1, 0xE5E5E5);
};

}  // namespace ui
