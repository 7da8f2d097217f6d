#pragma once

#include "platform/controls/ListBase.h"

namespace platform {

// For models: `{"A", {players.begin(), players.end()}}`.
struct ListGroup {
    ListItem header;  // Empty for a group without a header row.
    std::vector<ListItem> children;
};

// A vertically scrolling list of groups, each header above its children. Headers cannot be selected.
class GroupedList : public ListBase {
public:
    template <class Renderer>
    void setHeaderRenderer() {
        setHeaderRenderer([] { return make<Renderer>(); });
    }
    void setHeaderRenderer(RendererFactory factory) { setFactory(HEADER, std::move(factory)); }

    const std::vector<ListGroup>& groups() const { return _groups; }
    void setGroups(std::vector<ListGroup> groups);

    using ListBase::selectedGroupIndex;

private:
    std::vector<ListGroup> _groups;
};

}  // namespace platform
