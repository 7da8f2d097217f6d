#pragma once

#include "platform/controls/Control.h"
#include "platform/controls/ListItem.h"
#include "platform/controls/Press.h"

namespace platform {

class ListBase;

// One row, tile or group header of a list, which reuses it for other items while scrolling. The list sets the
// width, the owner, the indexes and the item, then validates the row and reads its height. A finger that goes down
// on a touchable part of the row and is lifted over one selects it, unless the list has scrolled meanwhile.
class ItemRenderer : public Control {
public:
    ItemRenderer();

    // A change raises `DATA`. The list may hand a row the item that it already shows.
    const ListItem& data() const { return _data; }
    virtual void setData(const ListItem& item);

    // Within the group, in a grouped list; -1 for a header. A change raises `DATA`.
    int index() const { return _index; }
    void setIndex(int index) { assign(_index, index, Invalid::DATA); }
    // -1 in a plain list.
    int groupIndex() const { return _groupIndex; }
    // Null outside a list.
    Ptr<ListBase> owner() const { return _owner.lock(); }

    // A change raises `SELECTED` and dispatches `change`. Only the list deselects.
    bool isSelected() const { return _selected; }
    virtual void setSelected(bool selected);

    Signal<>& change = event("change");

private:
    friend class ListBase;

    void onTouch(const Touch& touch);

    ListItem _data;
    Weak<ListBase> _owner;
    int _index = -1;
    int _groupIndex = -1;
    bool _selected = false;
    Press press;
};

}  // namespace platform
