/*
 * Turns friends into rows in their given order, then adds the "findMore" row, which is there even
 * when the list of friends is empty.
 */
#include "ui/controls/HomeList.h"

#include <unordered_set>

#include "logic/AppConstants.h"
#include "ui/renderers/HomeListItemRenderer.h"

namespace ui {

HomeList::HomeList() {
    setItemRenderer<HomeListItemRenderer>();
    layout()->setPadding({.top = byCs(AppConstants::RECTRACTABLE_SCREEN_PADDING), .bottom = byCs(100)});
    setVerticalScrollPolicy(ScrollPolicy::On);
    setScrollBar(makeScrollBar());
}

void HomeList::setData(const FriendList& friends) {
    std::vector<ListItem> rows;
    std::unordered_set<const FriendModel*> seen;
    for (const auto& friendModel : friends) {
        // Duplicates are told by the model's address, not by its contents.
        if (seen.insert(friendModel.get()).second) rows.emplace_back(friendModel);
    }
    rows.emplace_back("findMore");
    setItems(std::move(rows));
}

}  // namespace ui
