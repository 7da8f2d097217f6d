/*
 * Shows a long list with few renderers: rows in view hold one, and the others wait in a pool for
 * each kind of row. setRows only parks new data; layOutContent, run by the scroller's draw, adopts
 * it, estimates heights, arranges boxes and binds renderers, again while measured heights differ
 * from the expected ones. A renderer goes from its pool through bind into shown, and back through
 * retireOutside.
 */
#include "platform/controls/ListBase.h"

#include <algorithm>

namespace platform {

ListBase::ListBase() {
    setLayout(make<VerticalLayout>());
    setHorizontalScrollPolicy(ScrollPolicy::Off);
}

void ListBase::dispose() {
    for (Pool& pool : pools) {
        for (const auto& renderer : std::exchange(pool.spare, {})) renderer->dispose();
    }
    Scroller::dispose();
}

void ListBase::setFactory(Kind kind, RendererFactory factory) {
    // An empty range retires all that is shown, so that the next line finds every renderer of this
    // kind among the spare ones. Those of the other kind wait there for reuse.
    retireOutside(0, 0);
    for (const auto& renderer : pools[kind].spare) renderer->dispose();
    // The fresh pool has no typical height, so the next layout measures a renderer of the new
    // factory.
    pools[kind] = {.factory = std::move(factory)};
    invalidate(Invalid::LAYOUT);
}

void ListBase::setRows(std::vector<Row> replacement) {
    deselect();
    newRows = std::move(replacement);
    invalidate(Invalid::DATA);
}

void ListBase::layOutContent() {
    if (newRows) adoptNewRows();
    if (isInvalid(Invalid::DATA) || isInvalid(Invalid::SIZE) || isInvalid(Invalid::LAYOUT)) {
        measureTypicalRows();
        arrangeRows();
    } else {
        // After a scroll or a renderer's resize the last boxes still serve as the expectation;
        // showRowsInView notices a height that no longer matches. Setting the size again brings
        // the scroll range up to date.
        setContentSize(arrangedSize);
    }
    // A row that turns out higher or lower than expected moves the others, and so changes which are in view.
    constexpr int MAX_PASSES = 16;
    // The limit keeps a renderer whose height never settles from holding up the draw forever.
    for (int pass = 0; pass < MAX_PASSES && !showRowsInView(); ++pass) arrangeRows();

    for (const Pool& pool : pools) {
        // Removal waits until the passes are over, so a renderer that is retired and taken again
        // in between stays a child throughout.
        for (const auto& renderer : pool.spare) renderer->removeFromParent();
    }
    for (int depth = 0; const auto& [row, renderer] : shown) {
        scrolled->addChildAt(renderer, depth++);
        renderer->setPosition(roundHalfUp(boxes[row].x), roundHalfUp(boxes[row].y));
    }
}

void ListBase::adoptNewRows() {
    // Retiring looks up the kind of each shown row, so it must come before the old rows are
    // replaced.
    retireOutside(0, 0);
    rows = *std::exchange(newRows, std::nullopt);
}

void ListBase::measureTypicalRows() {
    for (const Kind kind : {ITEM, HEADER}) {
        if (pools[kind].typicalHeight) continue;
        const auto first = std::ranges::find(rows, kind, &Row::kind);
        // This may bind a row far out of view; showRowsInView retires it again. A kind without
        // rows keeps no height, and arrangeRows asks only for kinds that occur.
        if (first != rows.end()) pools[kind].typicalHeight = measure(rendererFor(first - rows.begin()));
    }
}

void ListBase::arrangeRows() {
    boxes.clear();
    for (const Row& row : rows)
        boxes.push_back({.height = row.measuredHeight.value_or(*pools[row.kind].typicalHeight)});
    arrangedSize = layout()->arrange(boxes, viewportSize());
    setContentSize(arrangedSize);
}

// Answers whether every one of them has the height that was expected.
bool ListBase::showRowsInView() {
    const auto [first, end] = rowsInView();
    // The order matters: rows that leave free their renderers first, then items that are still in
    // view get their own back, and only then does rendererFor hand out what is left.
    retireOutside(first, end);
    keepRenderersOfSameItems(first, end);
    bool asExpected = true;
    for (size_t row = first; row < end; ++row) {
        rows[row].measuredHeight = measure(rendererFor(row));
        asExpected &= rows[row].measuredHeight == boxes[row].height;
    }
    return asExpected;
}

std::pair<size_t, size_t> ListBase::rowsInView() const {
    const double top = verticalScrollPosition();
    // Both searches are binary and need boxes that run downwards. With rows of 100, a top of 200
    // and a height of 300 the answer is 2 to 5, the end excluded: row 1 ends at 200 and row 5
    // starts at 500, so neither shows.
    const auto first = std::ranges::partition_point(boxes, [&](const Rect& box) { return box.bottom() <= top; });
    const auto end = std::partition_point(first, boxes.end(), [&](const Rect& box) { return box.y < top + height(); });
    return {first - boxes.begin(), end - boxes.begin()};
}

void ListBase::retireOutside(size_t first, size_t end) {
    std::erase_if(shown, [&](const auto& entry) {
        const auto& [row, renderer] = entry;
        if (row >= first && row < end) return false;
        pools[rows[row].kind].spare.push_back(renderer);
        return true;
    });
}

void ListBase::keepRenderersOfSameItems(size_t first, size_t end) {
    for (size_t row = first; row < end; ++row) {
        auto& spare = pools[rows[row].kind].spare;
        const auto same = std::ranges::find(spare, rows[row].item, &ItemRenderer::data);
        if (shown.contains(row) || same == spare.end()) continue;
        const auto renderer = *same;
        spare.erase(same);
        bind(row, renderer);
    }
}

ItemRenderer& ListBase::rendererFor(size_t row) {
    if (!shown.contains(row)) bind(row, takeRenderer(rows[row].kind));
    return *shown.at(row);
}

Ptr<ItemRenderer> ListBase::takeRenderer(Kind kind) {
    Pool& pool = pools[kind];
    if (pool.spare.empty()) {
        const auto renderer = pool.factory();
        renderer->_owner = shared(this);
        // Connected once, when the renderer is made, and kept while it is spare. The capture is a
        // raw pointer because a Ptr inside the renderer's own signal would keep it alive.
        renderer->change.add(this, [this, changed = renderer.get()] { onRendererChange(*changed); });
        invalidateOn(renderer->resized, Invalid::SCROLL);
        return renderer;
    }
    const auto renderer = pool.spare.back();
    pool.spare.pop_back();
    // A finger that is down on it meant another item.
    if (renderer->press.down()) claimTouch();
    return renderer;
}

void ListBase::bind(size_t row, const Ptr<ItemRenderer>& renderer) {
    layout()->fit(*renderer, viewportSize());
    scrolled->addChild(renderer);
    renderer->_groupIndex = rows[row].groupIndex;
    renderer->setIndex(rows[row].index);
    renderer->setData(rows[row].item);
    if (renderer->isSelected() != (selected == row)) renderer->setSelected(selected == row);
    // Entered last, so that a change which the setters above set off finds no entry in
    // onRendererChange and is ignored.
    shown[row] = renderer;
}

double ListBase::measure(ItemRenderer& renderer) {
    layout()->fit(renderer, viewportSize());
    renderer.validate();
    return renderer.height();
}

void ListBase::onRendererChange(const ItemRenderer& renderer) {
    const auto entry = std::ranges::find(shown, &renderer, [](const auto& each) { return each.second.get(); });
    // While new rows are waiting the old ones no longer count, so a tap on them selects nothing.
    if (entry == shown.end() || newRows || rows[entry->first].kind == HEADER) return;
    if (renderer.isSelected() && selected != entry->first) {
        select(entry->first);
        change.dispatch();
    } else if (!renderer.isSelected() && selected == entry->first) {
        selected.reset();
    }
}

void ListBase::select(std::optional<size_t> row) {
    // The selection is replaced before the former renderer is told, so its change signal finds
    // another selection, or none, and has no effect.
    const auto former = std::exchange(selected, row);
    if (former && shown.contains(*former)) shown.at(*former)->setSelected(false);
}

}  // namespace platform
