/*
 * Keeps one tile per pending bundle and opens or closes the band as the first comes or the last
 * goes. refresh() runs on each signal: it matches the tiles to the bundles, updates the count and
 * starts a tween only if the direction changes. The tween drives the height, and draw() derives
 * the visibility, the background and the row from it.
 */
#include "ui/controls/HomePendingGiftsView.h"

#include <algorithm>

#include "logic/managers/app/StartupManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/utils/Lists.h"
#include "ui/controls/PendingGiftView.h"

namespace ui {

namespace {

// Design pixels.
constexpr int MESSAGE_TOP = 60;
constexpr int ROW_TOP = 107;
constexpr int TILE_GAP = 20;

constexpr double OPENING_DELAY = 1;
constexpr double TILE_STAGGER = 0.3;

}  // namespace

void HomePendingGiftsView::init() {
    setHeight(0);
    setVisible(false);
    row->setY(byCs(ROW_TOP));
    row->setLayout(make<HorizontalLayout>(byCs(TILE_GAP), Align::Center, Padding::symmetric(byCs(TILE_GAP), 0)));
    row->setVerticalScrollPolicy(ScrollPolicy::Off);

    GiftsManager::pendingGiftsChange.add(this, &HomePendingGiftsView::refresh);
    StartupManager::gameSessionReady.add(this, &HomePendingGiftsView::refresh);
    refresh();
}

double HomePendingGiftsView::heightPercent() const {
    return height() / byCs(OPENED_HEIGHT);
}

void HomePendingGiftsView::refresh() {
    refreshTiles();
    const bool anyBundle = !tiles.empty();
    if (anyBundle) showCount();
    // Having gifts before and after, or none both times, needs no motion.
    if (std::exchange(opened, anyBundle) == anyBundle) return;

    // Whichever way the band was going, it now goes the other.
    Tween::killAll(*this);
    Tween::killAll(*message);
    opened ? open() : close();
}

void HomePendingGiftsView::refreshTiles() {
    auto former = std::exchange(tiles, {});
    int created = 0;
    for (const auto& bundle : GiftsManager::pendingGiftsBundles) {
        auto& tile = tiles[bundle->id()];
        // Taking the tile out of the former map keeps it alive; what is left there at the end
        // belongs to bundles that are gone.
        if (auto kept = former.extract(bundle->id())) tile = kept.mapped();
        if (tile) {
            tile->setBundle(bundle);
        } else {
            tile = make<PendingGiftView>(bundle);
            // Tiles made while the band is closed appear in turn, after 1, 1.3 and 1.6 seconds for
            // the first three.
            if (height() == 0) tile->animDelay = OPENING_DELAY + TILE_STAGGER * created++;
            row->content().addChild(tile);
        }
    }
    for (const auto& [id, gone] : former) gone->dispose();
}

void HomePendingGiftsView::showCount() {
    // Counts gifts, not bundles: bundles of 2 and 3 gifts show 5.
    const double count = sumOf(GiftsManager::pendingGiftsBundles, [](const auto& each) { return each->gifts.size(); });
    const auto noun = L(count == 1 ? "home_pending_singular" : "home_pending_plural");
    countLabel->setText(" " + numberToText(count) + " " + noun + "!");
    placeRightOf(*countLabel, *intro, byCs(2));
    invalidate(Invalid::DATA);
}

void HomePendingGiftsView::open() {
    // A band caught while closing turns back without the delay or the message's entrance.
    const bool fromClosed = height() == 0;
    Tween::to(this, 0.7, {prop::height(byCs(OPENED_HEIGHT))})
        .delay(fromClosed ? OPENING_DELAY : 0)
        .ease(Ease::QuartOut);

    // close() may have faded the message, and the entrance below ends at the values set here.
    message->setY(byCs(MESSAGE_TOP));
    message->setAlpha(1);
    if (!fromClosed) return;
    Tween::from(message, 0.5, {prop::y(byCs(MESSAGE_TOP + 30)), prop::alpha(0)}).delay(1.1).ease(Ease::BackOut);
}

void HomePendingGiftsView::close() {
    Tween::to(this, 0.4, {prop::height(0)}).ease(Ease::QuartInOut);
    fadeOut(*message, 0.2).ease(Ease::Linear);
}

void HomePendingGiftsView::draw() {
    if (isInvalid(Invalid::SIZE)) {
        setVisible(height() > 0);
        if (visible()) background->setSize(width(), height());
        // Below a height of 107 the row would get a negative size; fully open it gets 133.
        row->setSize(width(), std::max(0.0, height() - row->y()));
        heightChange.dispatch();
    }
    centerX(*message, width() / 2);
}

}  // namespace ui
