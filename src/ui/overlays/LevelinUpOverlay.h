#pragma once

#include "ui/overlays/OverlayView.h"

namespace platform {
class TapGesture;
}

namespace logic {
class LevelModel;
}

namespace ui {

class CircledProfilePicture;

// Celebrates a new level: the old number and title give way to the new ones, above what the level unlocks. After two
// seconds a tap anywhere closes it.
class LevelinUpOverlay : public OverlayView {
public:
    LevelinUpOverlay(Ptr<LevelModel> previousLevel, Ptr<LevelModel> currentLevel);
    void init() override;

private:
    void addPicture();
    void addLevelLine();
    // Both answer the y of their lower edge.
    double addTitles();
    double addUnlocked(double top);

    void onTap();
    void showDailyBoostPopup();
    void close();

    Ptr<LevelModel> previousLevel;
    Ptr<LevelModel> currentLevel;
    // A hatched egg has led from the last level back to the first.
    bool isPhoenixing;
    // Its origin is the middle of the picture's upper edge.
    Ptr<Container> content = add<Container>();
    Ptr<CircledProfilePicture> picture;
    Ptr<TapGesture> tapGesture;
};

}  // namespace ui
