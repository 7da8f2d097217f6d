#pragma once

#include <map>

#include "platform/controls/ScrollContainer.h"
#include "ui/utils/Views.h"

namespace ui {

class PendingGiftView;

// The home screen's band of the gifts that wait to be opened, one tile for each bundle. It opens when the first
// arrives and closes when the last is gone. Its owner sets only its width.
class HomePendingGiftsView : public Control {
public:
    static constexpr int OPENED_HEIGHT = 240;  // Design pixels.

    void init() override;

    // How far it is open, from 0 to 1.
    double heightPercent() const;

    // After every change of size.
    Signal<> heightChange;

protected:
    void draw() override;

private:
    void refresh();
    void refreshTiles();
    void showCount();
    void open();
    void close();

    Ptr<Quad> background = add<Quad>(1, 1, Colors::BACKDROP);
    Ptr<Container> message = add<Container>();
    Ptr<Label> intro = message->addChild(makeLabel(L("home_pending_1"), Fonts::AVENIR_ROMAN, 27, Colors::GREY_DARK));
    Ptr<Label> countLabel = message->addChild(makeLabel("", Fonts::AVENIR_HEAVY, 27, Colors::BLUE));
    Ptr<ScrollContainer> row = add<ScrollContainer>();
    std::map<std::string, Ptr<PendingGiftView>> tiles;  // By the bundle's id.
    bool opened = false;                                // Or on its way there.
};

}  // namespace ui
