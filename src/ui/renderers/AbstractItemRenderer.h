#pragma once

#include "platform/controls/ItemRenderer.h"
#include "ui/utils/Views.h"

namespace ui {

// The base of the game's list rows. It adds the order of the draw step to the platform's row, which holds the item,
// the indexes and the selection.
class AbstractItemRenderer : public ItemRenderer {
public:
    // Lets go of the item first, so that an overriding `setData` can drop its subscriptions.
    void dispose() override;

protected:
    void draw() override;
    // The item or the index has changed.
    virtual void commitData() {}
    // Gives the row a size where it has no explicit one, and answers whether that changed it.
    virtual bool autoSizeIfNeeded();
    // The item, the index or the size has changed.
    virtual void layout() {}
};

// The platform's row serves plain and grouped lists alike; these names say what a row is meant for.
using BasicItemRenderer = AbstractItemRenderer;
using DefaultGroupedListItemRenderer = AbstractItemRenderer;
using BasicGroupedListHeaderOrFooterRenderer = AbstractItemRenderer;

}  // namespace ui
