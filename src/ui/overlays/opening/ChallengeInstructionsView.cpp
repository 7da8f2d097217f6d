/*
 * Plays a fixed sequence with no input: the sender appears, a card with the instruction slides in
 * from the left, and after a short rest everything leaves. The card's exit is the last movement,
 * so its completion dispatches `end`. The view does not remove itself.
 */
#include "ui/overlays/opening/ChallengeInstructionsView.h"

#include <numbers>

#include "logic/models/ChallengeModel.h"
#include "logic/models/WonderModel.h"
#include "platform/core/Random.h"
#include "ui/overlays/opening/OpeningParts.h"
#include "ui/utils/Views.h"

namespace ui {

namespace {

constexpr double LEAVING_TIME = 1.75;

// A flick has two wordings, picked with even chances. For a motion that is neither a tap nor a
// flick the text is empty and the card stays blank.
std::string instructionFor(const WonderAnimationModel& motion) {
    if (motion.interaction_id == WonderAnimationModel::TAP) return L("challenge_intro1");
    if (motion.interaction_id != WonderAnimationModel::FLICK) return "";
    return L(randomUnit() < 0.5 ? "challenge_intro3" : "challenge_intro4");
}

}  // namespace

ChallengeInstructionsView::ChallengeInstructionsView(Ptr<ChallengeModel> challenge, Ptr<FriendModel> sender)
    : challenge(std::move(challenge)), sender(std::move(sender)) {
    setTouchable(false);
}

void ChallengeInstructionsView::init() {
    showSender();
    buildCard();
    slideCard();
}

void ChallengeInstructionsView::showSender() {
    const auto [picture, name] = addSender(*this, sender, byCs(15));
    riseIn(*picture, 0);
    riseIn(*name, 0.1);
    for (const auto& part : {picture, name}) fadeOut(*part, 0.2).delay(LEAVING_TIME).ease(Ease::BackOut);
}

void ChallengeInstructionsView::buildCard() {
    const auto panel = card->addChild(Assets::get9ScaleImage("coll_item_list_bgOff"));
    panel->setSize(byCs(420), byCs(240));
    const auto text = instructionFor(challenge->wonderModel->animationModel);
    const auto label = card->addChild(makeRichLabel(text, Fonts::AVENIR_MEDIUM, 38, 0x777777));
    shrinkToWidth(*label, panel->width() - byCs(40));
    centerX(*label, panel->width() / 2);
    label->setY(byCs(100));
}

void ChallengeInstructionsView::slideCard() {
    centerOn(*card, sW() / 2, sH() / 2 + byCs(100));
    // The card enters from 0.3 to 1.05 seconds, straightening from a tilt of 22.5 degrees. It then
    // rests until 1.75 and is off the right edge at 2.05.
    Tween::from(card, 0.75, {prop::x(-sW() - byCs(100)), prop::rotation(std::numbers::pi / 8)})
        .delay(0.3)
        .ease(Ease::ExpoOut);
    Tween::to(card, 0.3, {prop::x(sW() + byCs(100))}).delay(LEAVING_TIME).ease(Ease::ExpoIn).onComplete(this, [this] {
        end.dispatch();
    });
}

}  // namespace ui
