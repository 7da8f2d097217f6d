/*
 * Sets up a grouped list with its header renderer and scroll bar, dims it and stops its touches on
 * request, and turns friend groups into the groups such a list takes.
 */
#include "ui/controls/ZindyGroupedList.h"

#include "ui/renderers/GiftsListHeaderRenderer.h"

namespace ui {

ZindyGroupedList::ZindyGroupedList() {
    setHeaderRenderer<GiftsListHeaderRenderer>();
    setVerticalScrollPolicy(ScrollPolicy::On);
    setScrollBar(makeScrollBar());
}

void ZindyGroupedList::enable() {
    setAlpha(1);
    setTouchable(true);
}

void ZindyGroupedList::disable() {
    setAlpha(0.5);
    setTouchable(false);
}

std::vector<ListGroup> toListGroups(const std::vector<FriendGroup>& groups) {
    std::vector<ListGroup> converted;
    for (const auto& [header, children] : groups) {
        // A group without a header gets an empty `ListItem`, so its children still form a group.
        converted.push_back({header ? ListItem(*header) : ListItem(), {children.begin(), children.end()}});
    }
    return converted;
}

}  // namespace ui
