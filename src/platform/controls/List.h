#pragma once

#include "platform/controls/ListBase.h"

namespace platform {

// A vertically scrolling list, or grid, of items.
//
//     list->setItemRenderer<PlayerRow>();
//     list->layout()->setPadding({.top = 248, .bottom = 100});
//     list->setItems(players);
//     list->change.add(this, &Screen::onPlayerChosen);
class List : public ListBase {
public:
    const std::vector<ListItem>& items() const { return _items; }
    void setItems(std::vector<ListItem> items);
    template <class Model>
    void setItems(const std::vector<Ptr<Model>>& models) {
        setItems(std::vector<ListItem>(models.begin(), models.end()));
    }

private:
    std::vector<ListItem> _items;
};

}  // namespace platform
