/*
 * Sets up a scrolling list that draws its items with UpgradesListItemRenderer and leaves room
 * above and below the rows.
 */
#include "ui/controls/UpgradesList.h"

#include "logic/AppConstants.h"
#include "ui/renderers/UpgradesListItemRenderer.h"

namespace ui {

UpgradesList::UpgradesList() {
    layout()->setPadding({.top = byCs(AppConstants::RECTRACTABLE_SCREEN_PADDING), .bottom = byCs(100)});
    setItemRenderer<UpgradesListItemRenderer>();
    setVerticalScrollPolicy(ScrollPolicy::On);
    setScrollBar(makeScrollBar());
}

}  // namespace ui
