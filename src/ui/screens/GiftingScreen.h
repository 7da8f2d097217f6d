#pragma once

#include "ui/screens/RetractableScreen.h"

namespace logic {
class FriendModel;
class GiftModel;
}  // namespace logic

namespace ui {

class GiftingSteps;
class TopButtons;
class ZindyGroupedList;

// The base of the two screens on which a gift and its recipient are chosen: the strip of steps, a caption and two tabs
// over the lists.
class GiftingScreen : public RetractableScreen {
public:
    GiftingScreen();

protected:
    void draw() override;
    void listScrollHandler() override;

    // Goes home first, where the sending is shown. The arguments are copies, since that clears the selections.
    static void sendGift(Ptr<GiftModel> gift, Ptr<FriendModel> recipient, std::string location, std::string source);

    // A subclass calls this from `init`, before it sets its list. Labels are blue, and white on the selected tab.
    void buildTabs(const std::vector<std::string>& labels, std::vector<Callback<>> actions, uint32_t lockedColor);
    // Puts the list beneath the picture, and disables it whenever a gift is on its way.
    void addList(const Ptr<ZindyGroupedList>& added);
    // The line above the tabs: a bold part between two plain ones, any of which may be empty.
    void setCaption(const std::string& before, const std::string& bold, const std::string& after);

    static constexpr uint32_t TAB_BLUE = 0x00C2FF;

    const Ptr<GiftingSteps> steps;
    Ptr<TopButtons> tabs;

private:
    Ptr<Label> caption = content->addChild(makeLabel("", Fonts::AVENIR_ROMAN, 24));
};

}  // namespace ui
