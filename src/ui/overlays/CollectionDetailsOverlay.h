#pragma once

#include "ui/overlays/OverlayView.h"

namespace ui {

class CollectionDetailsItem;
class CollectionDetailsItemHD;

// Zooms a card of the details screen to the middle of the stage, above its description. A tap flies it back.
class CollectionDetailsOverlay : public OverlayView {
public:
    explicit CollectionDetailsOverlay(Ptr<CollectionDetailsItem> detailsItem);
    void init() override;

private:
    void addDescription(double top);
    void addShareButton();
    Tween flyCardTo(Point position, double scale);
    void zoomBack();

    Ptr<CollectionDetailsItem> detailsItem;  // Hidden while the overlay is up.
    Point globalItemPosition;
    Ptr<CollectionDetailsItemHD> detailsItemHD;
    Ptr<Label> descField;
    Ptr<Button> bgButton = makeTapCatcher();
};

}  // namespace ui
