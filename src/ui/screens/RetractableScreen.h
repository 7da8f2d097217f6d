#pragma once

#include <set>

#include "ui/screens/HeaderScreen.h"

namespace ui {

class ScreenTip;

// A screen with a large picture at its top, which retracts as the list scrolls up beneath it. It can push the list
// down to show a tip.
//
// A subclass puts its lists at the bottom of `content`, beneath the picture, and its top buttons on top.
class RetractableScreen : public HeaderScreen {
public:
    explicit RetractableScreen(const std::string& backgroundId = "home_bg");

    // The screen's main list; null until one is set.
    const Ptr<Scroller>& list() const { return _list; }

protected:
    void draw() override;

    // The screen sizes the list and follows its scrolling. Call it from `init` or later.
    void setList(Ptr<Scroller> list);
    // At every scroll. An override calls this one, then `placeTopButtons`.
    virtual void listScrollHandler();
    // Makes the buttons ride on the picture's lower edge with the tip below them, and fades the block that sits on the
    // picture as it retracts. Their top may fall between pixels, unless it is asked to be rounded down.
    void placeTopButtons(DisplayObject& buttons, DisplayObject* companion = nullptr, bool wholePixelTop = false);
    // Shows that entry of the screen tips above the list, unless the player has closed it.
    void showTip(const std::string& tipId);

    const Ptr<Container> bg = content->add<Container>();
    const Ptr<Image> bgImg;
    const double bgHeight;
    // Between the header bar and the retracted top buttons, in design pixels.
    int buttonsMinPositionOffset = 30;
    // The list's y in the content area.
    double listOffsetY = 0;
    // On a wider screen the list is centred.
    double maxListWidth = sW();
    // Null until the first tip.
    Ptr<ScreenTip> screenTip;

private:
    enum class TipFade { None, In, Out };

    // The picture's lower edge in the content area: at rest, when fully retracted under a row of buttons of that
    // height, and now.
    double restingLine() const { return bgHeight + bg->y(); }
    double retractedLine(double rowHeight) const;
    double currentLine(double rowHeight) const;

    void layOutPicture();
    void layOutList();
    void fadeTipWithScroll();
    bool tipIsOnScreen() const;
    Ptr<Layout> paddedLayout() const;
    void slideTipIn(const Ptr<Layout>& layout);
    void onTipClose();

    Ptr<Scroller> _list;
    Ptr<Container> screenTipContainer = content->add<Container>();
    std::set<std::string> tipsShown;
    TipFade tipFade = TipFade::None;
};

}  // namespace ui
