#pragma once

#include "ui/overlays/OverlayView.h"

namespace ui {

// The base of the three overlays that tell the bot's story: its picture, two texts, a column of buttons and "Skip".
// The content is built, and its display tracked, when the overlay first joins the stage.
class ZorodOverlay : public OverlayView {
protected:
    struct Chapter {
        std::string state;  // Names the texts, and the chapter in analytics.
        std::string picture;
        std::array<uint32_t, 2> gradient;
    };

    explicit ZorodOverlay(Chapter chapter);

    void initialize() override;
    // Calls `addButton` from the top down.
    virtual void addButtons() = 0;
    virtual void skip() = 0;

    // Up to three. Its place decides its colour.
    Ptr<Button> addButton(const std::string& textKey, Callback<> action);
    // The two that send the player to real friends. The first is hidden on a device that cannot send messages.
    void addFriendButtons(Callback<> messageFriends);
    void track(const std::string& action) const;
    void close() { removeFromParent(true); }

private:
    void addStory();
    void addSkipButton();
    void appendToColumn(const Ptr<DisplayObject>& part, double gap);
    void findMorePlayers();

    Chapter chapter;
    Ptr<Container> column = add<Container>();
    int numButtons = 0;
};

}  // namespace ui
