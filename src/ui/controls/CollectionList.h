#pragma once

#include "platform/controls/List.h"
#include "ui/Prelude.h"

namespace ui {

// The collection's grid, with a tile for each family. Its items are collectibles.
class CollectionList : public List {
public:
    CollectionList();
};

}  // namespace ui
