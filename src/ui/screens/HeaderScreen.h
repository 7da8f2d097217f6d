#pragma once

#include "platform/controls/Header.h"
#include "platform/controls/Scroller.h"
#include "ui/screens/AppScreen.h"

namespace ui {

class Badge;

// A screen under a header bar with a title and a back button. A tap on the title scrolls the screen's list up, and a
// double tap opens the debug view for the accounts that the settings name.
class HeaderScreen : public AppScreen {
public:
    static constexpr int HEADER_HEIGHT = 90;  // Design pixels.

    HeaderScreen();

    // An empty label reads "Back".
    void displayBackButton(bool visible, const std::string& label = {});
    // Where the content area starts, in screen pixels.
    double top() const { return content->y(); }
    void scrollListUp();

protected:
    void added() override;
    void draw() override;

    void setListToScrollUpOnHeaderTap(Ptr<Scroller> list);

    // For the screen's blocks and lists. It lies beneath the bar, which has no background of its own.
    const Ptr<Container> content = add<Container>();
    const Ptr<Image> bottomBg = add<Image>();
    const Ptr<Header> header = add<Header>();

private:
    void buildBackButton();
    void refreshBackBadge();
    void layOutBottomBackground();
    void onTitleTouch(const Touch& touch);
    void onListTouch(const Touch& touch);
    void stopAutoScroll();

    Ptr<Control> backButtonHolder = make<Control>();
    Ptr<Button> backButton = backButtonHolder->add<Button>();
    Ptr<Badge> backButtonBadge;
    Ptr<Quad> titleButton = add<Quad>(byCs(100), byCs(100));
    Ptr<Scroller> listToScrollUpOnHeaderTap;
    Tween autoScrollTween;
};

}  // namespace ui
