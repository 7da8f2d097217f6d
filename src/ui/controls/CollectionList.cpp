/*
 * Configures a vertically scrolling grid of equal tiles. Their size comes from the renderer's own
 * constants, so a change there also changes the grid, and the padding leaves room above and below
 * the rows.
 */
#include "ui/controls/CollectionList.h"

#include "logic/AppConstants.h"
#include "ui/renderers/CollectionListItemRenderer.h"

namespace ui {

CollectionList::CollectionList() {
    const Point tileSize{byCs(CollectionListItemRenderer::WIDTH), byCs(CollectionListItemRenderer::HEIGHT)};
    const Padding padding{.top = byCs(AppConstants::RECTRACTABLE_SCREEN_PADDING), .bottom = byCs(100)};
    setLayout(make<TiledRowsLayout>(tileSize, Point{byCs(16), byCs(24)}, padding));
    setItemRenderer<CollectionListItemRenderer>();
    setVerticalScrollPolicy(ScrollPolicy::On);
    setScrollBar(makeScrollBar());
}

}  // namespace ui
