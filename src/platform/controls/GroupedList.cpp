/*
 * Flattens the groups into one sequence of rows, each carrying its group's number, and hands it to
 * the base list.
 */
#include "platform/controls/GroupedList.h"

namespace platform {

void GroupedList::setGroups(std::vector<ListGroup> groups) {
    _groups = std::move(groups);
    std::vector<Row> flattened;
    for (int group = 0; const auto& [header, children] : _groups) {
        // A group without a header still uses up a group number.
        if (header) flattened.push_back({.item = header, .kind = HEADER, .groupIndex = group});
        for (int index = 0; const auto& child : children) {
            flattened.push_back({.item = child, .index = index++, .groupIndex = group});
        }
        ++group;
    }
    setRows(std::move(flattened));
}

}  // namespace platform
