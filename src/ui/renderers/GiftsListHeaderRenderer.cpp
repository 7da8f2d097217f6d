/*
 * Draws a group's title and, for a recommended group, a band and the friend's name at the right.
 */
#include "ui/renderers/GiftsListHeaderRenderer.h"

#include "logic/models/FriendModel.h"

namespace ui {

GiftsListHeaderRenderer::GiftsListHeaderRenderer() : RuledRowRenderer(HEIGHT) {
    setTouchable(false);
    title->setX(byCs(MARGIN));
}

void GiftsListHeaderRenderer::commitData() {
    // A plain title holds no record, and the item's text is then used.
    const auto* heading = data().record<GiftGroupHeading>();
    const bool recommended = heading && heading->recommended && heading->friendModel;
    title->setText(heading ? heading->title : data().text());
    band->setVisible(recommended);
    // Stored whole, because the room depends on the width, and a wider row must be able to show
    // more than an earlier cut left.
    recommendationText = recommended ? L("reco_for") + " " + heading->friendModel->firstname : "";
}

void GiftsListHeaderRenderer::layout() {
    RuledRowRenderer::layout();
    band->setSize(width(), height());
    centerY(*title, height() / 2);
    // The room at the right is for the friend's picture, which the shop floats over the list.
    const double right = width() - byCs(PICTURE_ROOM);
    recommendation->fitText(recommendationText, right - (title->x() + title->width() + byCs(MARGIN)));
    alignRight(*recommendation, right);
    centerY(*recommendation, height() / 2);
}

}  // namespace ui
