/*
 * Captions the item's rewardLps in green, read from the row's data at each call.
 */
#include "ui/renderers/ItemListItemRenderer.h"

#include "logic/models/ItemModel.h"

namespace ui {

std::string ItemListItemRenderer::receiverLine() const {
    return captioned("gift_shop_10", gain(data().as<ItemModel>()->rewardLps, "gift_shop_11"), Colors::GREEN);
}

}  // namespace ui
