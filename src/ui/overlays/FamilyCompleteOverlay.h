#pragma once

#include "logic/models/Collectible.h"
#include "ui/overlays/OverlayView.h"

namespace ui {

// Celebrates a family that has just become complete: its cards fan out, a small diamond for each merges into a large
// one, and a few lines point to the free upgrade. A tap closes it once they are all in.
class FamilyCompleteOverlay : public OverlayView {
public:
    explicit FamilyCompleteOverlay(Ptr<Collectible> regular);
    void init() override;

private:
    void addFan(const CollectibleList& family);
    // Answers the row's rectangle.
    Rect addSmallDiamonds(int count);
    void addLargeDiamond(Point center);
    void addTexts(double top);
    void close();

    Ptr<Collectible> regular;
    Ptr<Button> closeButton = makeTapCatcher();
};

}  // namespace ui
