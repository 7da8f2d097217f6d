#pragma once

#include "logic/models/Collectible.h"
#include "ui/screens/HeaderScreen.h"

namespace platform {
class ScrollContainer;
}

namespace ui {

class CollectionDetailsItem;

// One family of the collection: its name, its story and its luck per second, above a card for each member.
class CollectionDetailsScreen : public HeaderScreen {
public:
    void init() override;

protected:
    void added() override;
    void removed() override;
    void draw() override;

private:
    void buildHeaderStrip();
    void buildCards();
    // Both answer the y at which the cards begin.
    double buildHeading();
    double addLuckLine(double top, bool complete);
    void zoom(const Ptr<CollectionDetailsItem>& card);
    void onZoomClosed();

    Ptr<Collectible> model;  // The family's regular, or the first phoenix.

    Ptr<ScrollContainer> scrollContainer;
    // The x of its origin is the middle of the screen.
    Ptr<Container> heading;
    // The cards follow their members by themselves, so a refresh leaves them be: one of them may be zoomed.
    Ptr<Control> cards;
};

}  // namespace ui
