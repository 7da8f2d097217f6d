/*
 * Turns a press lifted over the row into a selection, and forgets the press when the row leaves
 * the stage.
 */
#include "platform/controls/ItemRenderer.h"

namespace platform {

ItemRenderer::ItemRenderer() {
    // The row's own signals cannot outlive it.
    touched.add(unowned, [this](const Touch& touch) { onTouch(touch); });
    removedFromStage.add(unowned, [this] { press.forget(); });
}

void ItemRenderer::setData(const ListItem& item) {
    assign(_data, item, Invalid::DATA);
}

void ItemRenderer::setSelected(bool selected) {
    if (selected == _selected) return;
    // Stored before the dispatch, so that listeners to change read the new value.
    assign(_selected, selected, Invalid::SELECTED);
    change.dispatch();
}

void ItemRenderer::onTouch(const Touch& touch) {
    // Tapping a selected row leaves it selected.
    if (press.follow(touch) && touch.ended() && !_selected && touch.isOver(*this)) setSelected(true);
}

}  // namespace platform
