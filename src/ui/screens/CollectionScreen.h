#pragma once

#include "logic/models/Collectible.h"
#include "ui/screens/RetractableScreen.h"

namespace ui {

class CollectionList;
class CollectionProgressView;
class TopButtons;

// The player's collection as a grid of families, in three tabs: gifts, challenges and wonders.
class CollectionScreen : public RetractableScreen {
public:
    CollectionScreen();
    void init() override;

    // The family that the details screen shows: its regular, or the first phoenix.
    static inline Ptr<Collectible> selectedCollectible;

protected:
    void added() override;
    void draw() override;
    void listScrollHandler() override;

private:
    void buildTabs();
    void onTabChange();
    void fillList();
    void refreshBadges();
    void onTileSelected();

    Ptr<CollectionList> grid;
    Ptr<CollectionProgressView> progressView;
    Ptr<TopButtons> tabs;
};

}  // namespace ui
