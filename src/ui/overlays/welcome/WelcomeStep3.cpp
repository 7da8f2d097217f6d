/*
 * Explains the principle on a fixed timetable: the texts grow in first, the animation starts after
 * 4 seconds, and the button comes after 7. Its tap sends the animation and the texts away, and
 * `complete` follows the last fade.
 */
#include "ui/overlays/welcome/WelcomeStep3.h"

#include "logic/managers/tracking/TrackingEventNames.h"
#include "logic/managers/tracking/TrackingManager.h"
#include "platform/core/EventLoop.h"
#include "ui/controls/WelcomeButton.h"
#include "ui/overlays/welcome/WelcomeStep3Animation.h"

namespace ui {

void WelcomeStep3::initialize() {
    const auto block = add<Container>();
    headline = block->addChild(makeHeadline(aroundLuck("tutorial_12", "tutorial_13"), 58));
    headline->setLeading(-byCs(12));
    body = block->addChild(makeBody(aroundLuck("tutorial_14") + ".", 60));
    body->setLeading(-byCs(4));
    button = block->addChild(makeButton(L("tutorial_15")));
    placeBelow(*body, *headline, byCs(30));
    placeBelow(*button, *body, byCs(40));
    // The block gets its place first, since the animation is then set with its bottom 40 design
    // pixels above the block's top.
    centerY(*block, stageHeight / 2);

    animation = add<WelcomeStep3Animation>();
    animation->setWidth(fieldsWidth + byCs(130));
    centerX(*animation, stageWidth / 2);
    alignBottom(*animation, block->y() - byCs(40));

    grow(headline, 1);
    grow(body, 1.6);
    loop().after(4000ms, {animation, &WelcomeStep3Animation::start});
    pop(button, 7000ms);
    button->triggered.addOnce(this, &WelcomeStep3::close);
}

void WelcomeStep3::close() {
    TrackingManager::trackMilestone(TrackingEventNames::EVENT_ZK_MILESTONE_FTUE_PRINCIPLE);
    burstAway(*button);
    animation->stop();
    fadeOut(*headline, 0.2).delay(0.3);
    // This fade ends at 0.6 s, later than the headline's at 0.5 s and the players' slide of 0.5 s,
    // so the stage is clear when the step completes.
    fadeOut(*body, 0.2).delay(0.4).onComplete(this, [this] { complete.dispatch(); });
}

}  // namespace ui
