#pragma once

#include "platform/controls/Screen.h"
#include "platform/core/Tween.h"

namespace platform {

// Keeps screens by id and shows one at a time; without an explicit size it is as large as the stage. A screen slides
// in from the right and stacks the one that it replaces; a screen of that stack slides back in from the left.
class ScreenNavigator : public Control {
public:
    static constexpr double SLIDE_SECONDS = 0.3;

    ScreenNavigator();

    void addScreen(const std::string& id, const Ptr<Screen>& screen);
    // Null for an unknown id.
    Ptr<Screen> screen(const std::string& id) const;

    // The screen is active from this call on. A slide that is under way ends first; an unknown id throws.
    Ptr<Screen> showScreen(const std::string& id);
    // Null and empty before the first.
    const Ptr<Screen>& activeScreen() const { return active; }
    std::string activeScreenId() const { return active ? active->screenId() : ""; }

    // The next screen shows at once, as the very first always does; both signals still fire.
    void skipNextTransition() { skipNext = true; }
    bool inTransition() const { return outgoing != nullptr; }

    // Before the new screen joins the stage.
    Signal<> transitionStart;
    // After the old one has left it.
    Signal<> transitionComplete;

protected:
    void draw() override;

private:
    // Answers the side from which the incoming screen arrives: 1 for right, -1 for left.
    int updateStack(const std::string& incomingId);
    void slide(int side);
    void finishTransition();

    std::map<std::string, Ptr<Screen>> screens;
    std::vector<std::string> stack;
    Ptr<Screen> active;
    Ptr<Screen> outgoing;
    Tween slideIn;
    Tween slideOut;
    bool skipNext = false;
};

}  // namespace platform
