#pragma once

#include <array>

#include "platform/controls/ItemRenderer.h"
#include "platform/controls/Scroller.h"

namespace platform {

// What `List` and `GroupedList` share. Only the rows in view have a renderer. A row that has not been seen yet
// counts as high as the first of its kind, so positions are exact when items share one height and headers another.
// New data clears the selection and keeps the scroll position, and an item that stays in view keeps its renderer.
class ListBase : public Scroller {
public:
    using RendererFactory = std::function<Ptr<ItemRenderer>()>;

    void dispose() override;

    template <class Renderer>
    void setItemRenderer() {
        setItemRenderer([] { return make<Renderer>(); });
    }
    void setItemRenderer(RendererFactory factory) { setFactory(ITEM, std::move(factory)); }

    // Empty, and -1, while nothing is selected. In a grouped list the index counts within the group.
    ListItem selectedItem() const { return selected ? rows[*selected].item : ListItem(); }
    int selectedIndex() const { return selected ? rows[*selected].index : -1; }
    // Dispatches nothing. A row cannot be tapped again while it is selected.
    void deselect() { select(std::nullopt); }

    // The player has selected an item.
    Signal<>& change = event("change");

protected:
    enum Kind { ITEM, HEADER };
    struct Row {
        ListItem item;
        Kind kind = ITEM;
        int index = -1;
        int groupIndex = -1;
        std::optional<double> measuredHeight;
    };

    ListBase();

    void setFactory(Kind kind, RendererFactory factory);
    void setRows(std::vector<Row> replacement);
    int selectedGroupIndex() const { return selected ? rows[*selected].groupIndex : -1; }

private:
    // The renderers of one kind of row.
    struct Pool {
        RendererFactory factory;
        std::vector<Ptr<ItemRenderer>> spare;
        std::optional<double> typicalHeight;
    };

    void layOutContent() final;
    void adoptNewRows();
    void measureTypicalRows();
    void arrangeRows();
    bool showRowsInView();
    std::pair<size_t, size_t> rowsInView() const;
    void retireOutside(size_t first, size_t end);
    void keepRenderersOfSameItems(size_t first, size_t end);
    ItemRenderer& rendererFor(size_t row);
    Ptr<ItemRenderer> takeRenderer(Kind kind);
    void bind(size_t row, const Ptr<ItemRenderer>& renderer);
    double measure(ItemRenderer& renderer);
    void onRendererChange(const ItemRenderer& renderer);
    void select(std::optional<size_t> row);

    std::vector<Row> rows;
    // Replaces `rows` at the next draw, so that a renderer which changes the data cannot pull them from under it.
    std::optional<std::vector<Row>> newRows;
    std::vector<Rect> boxes;
    Point arrangedSize;
    std::map<size_t, Ptr<ItemRenderer>> shown;
    std::array<Pool, 2> pools;
    std::optional<size_t> selected;
};

}  // namespace platform
