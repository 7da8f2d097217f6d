#pragma once

#include "ui/renderers/GiftListItemRenderer.h"

namespace ui {

// The shop's row of an item, which tells the luck per second that the friend gains.
class ItemListItemRenderer : public GiftListItemRenderer {
protected:
    std::string receiverLine() const override;
};

}  // namespace ui
