/*
 * Wraps each item in a row that carries its place in the list, and hands the rows to the base
 * class.
 */
#include "platform/controls/List.h"

namespace platform {

void List::setItems(std::vector<ListItem> items) {
    _items = std::move(items);
    std::vector<Row> itemRows;
    for (int index = 0; const auto& item : _items) itemRows.push_back({.item = item, .index = index++});
    setRows(std::move(itemRows));
}

}  // namespace platform
