#pragma once

#include "ui/utils/Views.h"

namespace logic {
class GoalModel;
}

namespace ui {

// The home screen's card of the current goal: its progress and reward, then the button that claims the reward.
class GoalsView : public Control {
public:
    static constexpr int HEIGHT = 240;  // Design pixels.

    void init() override;

protected:
    void draw() override;

private:
    void buildProgressParts();
    void buildClaimParts();
    void showInProgress(const GoalModel& goal);
    void showReached(const GoalModel& goal);
    void layOut();
    void claim();

    Ptr<Quad> background = add<Quad>(1, byCs(HEIGHT), Colors::BACKDROP);
    Ptr<Label> goalNumber = addChild(makeLabel("", Fonts::AVENIR_HEAVY, 25, Colors::GREY_LIGHT));
    Ptr<Label> goalText;
    Ptr<Quad> track = add<Quad>(1, byCs(24), Colors::WHITE);
    Ptr<Container> barHolder = add<Container>();  // Its horizontal scale is the progress.
    Ptr<Quad> bar = barHolder->add<Quad>(1, byCs(24));

    Ptr<Container> progressParts = add<Container>();
    Ptr<Button> helpButton;
    Ptr<Label> rewardLabel;
    Ptr<Label> rewardValue;

    Ptr<Container> claimParts = add<Container>();
    Ptr<Image> checkmark;
    Ptr<Button> claimButton;
    Ptr<DisplayObject> shine;
    Ptr<Label> claimText;

    // The card has entered the reached state of this goal.
    bool waitForClaimBtnClick = false;
};

}  // namespace ui
