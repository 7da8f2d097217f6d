/*
 * Picks the motion pattern that a model names, plays the sounds and turns the pattern's catch or
 * miss into a single dispatch of sEnded. init() subscribes to the pattern, and start() sets it
 * going later, when the owner is ready. The `ended` flag is shared by all the steps after that:
 * the first outcome sets it and the later ones turn back. While no wonder has ever been caught,
 * start() also arms a tip that slows the first motion down.
 */
#include "ui/overlays/wonders/Wonder.h"

#include <map>

#include "logic/managers/app/Logger.h"
#include "logic/managers/app/SfxManager.h"
#include "logic/managers/game/WondersManager.h"
#include "ui/animations/Burst.h"
#include "ui/animations/LuckButtonAnimation.h"
#include "ui/overlays/wonders/patterns/Animation1.h"
#include "ui/overlays/wonders/patterns/Animation10.h"
#include "ui/overlays/wonders/patterns/Animation2.h"
#include "ui/overlays/wonders/patterns/Animation3.h"
#include "ui/overlays/wonders/patterns/Animation4.h"
#include "ui/overlays/wonders/patterns/Animation5.h"
#include "ui/overlays/wonders/patterns/Animation6.h"
#include "ui/overlays/wonders/patterns/Animation7.h"
#include "ui/overlays/wonders/patterns/Animation9.h"
#include "ui/utils/Views.h"

namespace ui {

namespace {

// The deck's blank card, which has no pattern.
constexpr auto NOTHING_ID = "0";
// Seconds over which the first motion is drawn out while the tip shows.
constexpr double TIP_SLOW_MOTION = 120;

template <class Pattern>
Ptr<Animation> build(Container& wonder, const WonderAnimationModel& data) {
    return make<Pattern>(wonder, data);
}

Ptr<Animation> makePattern(Container& wonder, const WonderAnimationModel& data) {
    // The instances of build() all have the same signature, so the pointer type taken from one
    // pattern fits the whole table.
    static const std::map<std::string, decltype(&build<Animation1>)> builders = {
        {"1", build<Animation1>}, {"2", build<Animation2>}, {"3", build<Animation3>},
        {"4", build<Animation4>}, {"5", build<Animation5>}, {"6", build<Animation6>},
        {"7", build<Animation7>}, {"9", build<Animation9>}, {"10", build<Animation10>},
    };
    const auto builder = builders.find(data.animation_id);
    // An id without an entry, such as "8", gives null, and init() then ends the wonder as missed.
    return builder == builders.end() ? nullptr : builder->second(wonder, data);
}

Ptr<Label> makeTipLine(const std::string& key, double size, uint32_t color) {
    const auto label = makeRichLabel(L(key), Fonts::KLINIC, size, color);
    label->setWidth(sW() - byCs(80));
    centerX(*label, sW() / 2);
    return label;
}

}  // namespace

Wonder::Wonder(Ptr<WonderModel> wonderModel, Ptr<Signal<bool>> sEnded)
    : wonderModel(std::move(wonderModel)), sEnded(std::move(sEnded)) {}

void Wonder::init() {
    animation = makePattern(*this, wonderModel->animationModel);
    if (!animation && wonderModel->id() != NOTHING_ID) {
        Logger::error("[AnimationController] no matching animation Class");
    }
    if (playable()) {
        animation->catched.add(this, &Wonder::onCatched);
        animation->missed.add(this, &Wonder::onMissed);
    } else {
        // Ending right here would dispatch before anyone listens: the layer subscribes to sEnded
        // only after this object has been added, and its caller later still.
        loop().nextFrame({this, [this] { end(); }});
    }
    // The blank card has no pattern and still gets its sound. A pattern with bad data stays
    // silent.
    if (!animation || playable()) playAppearanceSound();
}

void Wonder::dispose() {
    // Set before the pattern is dropped: showTip() tests this flag first, and so does not reach
    // for a null pattern if its delayed call still comes.
    ended = true;
    animation = nullptr;
    Container::dispose();
}

bool Wonder::playable() const {
    return animation && !animation->dataError;
}

void Wonder::playAppearanceSound() const {
    const bool rare = wonderModel->variation() != nullptr;
    if (wonderModel->isChallenge) {
        SfxManager::play(rare ? "RARE_CHALLENGE_APPEARS" : "GENERIC_CHALLENGE_APPEARS");
    } else {
        SfxManager::play(rare ? "RARE_WONDER_APPEARS" : "GENERIC_WONDER_APPEARS");
    }
}

void Wonder::start() {
    if (!playable() || ended) return;
    animation->startAnimation();
    // The tip comes after startAnimation() because the first tween exists only once the pattern
    // has started. If the picture is still loading, or the pattern stands still, no tween is
    // active and no tip is armed.
    if (WondersManager::noWonderEverCatched()) armTip();
}

void Wonder::armTip() {
    // A little before half way, so that a wonder that crosses the screen stops near its middle.
    const Tween first = animation->firstTween();
    // A motion of 11 seconds is interrupted after 5.
    if (first.active()) loop().after(toMillis(first.totalDuration() / 2.2), {this, &Wonder::showTip});
}

void Wonder::showTip() {
    // The first motion may have ended since the tip was armed, and then there is nothing left to
    // slow down and no tip to show.
    if (ended || !animation->drawOutFirstTween(TIP_SLOW_MOTION)) return;

    const auto flash = add<Quad>(sW(), sH(), Colors::WHITE);
    flash->setAlpha(0.75);
    fadeOutAndRemove(*flash, 0.15);

    tip = add<Container>();
    // The tip lies above the graphic, so it must not take the touches that are meant for the
    // wonder.
    tip->setTouchable(false);
    const auto headline = tip->addChild(makeTipLine("wonder_tutorial_3", 50, Colors::WHITE));
    const auto advice = tip->addChild(makeTipLine("wonder_tutorial_4", 30, 0xCCCCCC));
    placeBelow(*advice, *headline, byCs(8));
    centerY(*tip, sH() / 7);
    fadeIn(*advice, 1);

    animation->mainGraphic->setAlpha(1);
    Tween::to(animation->mainGraphic, 0.6, {prop::alpha(0.5)}).yoyo().repeat(120);
}

void Wonder::onCatched(Point point) {
    if (ended) return;
    // Keeps the effects away from the side edges. If byCs(100) is 100 on a stage 1000 wide, a
    // touch at x 20 plays at 100 and one at 960 plays at 900.
    point.x = std::max(byCs(100), std::min(point.x, sW() - byCs(100)));
    LuckButtonAnimation::playOnStage(wonderModel->catchedReward(), point);
    // The burst belongs to the stage, not to this container, so it plays on when a listener to the
    // end removes the wonder.
    Stage::current().add<Burst>()->setPosition(point);
    end(true);
    SfxManager::play(wonderModel->isChallenge ? "CHALLENGE_CAUGHT" : "WONDER_CAUGHT");
}

void Wonder::onMissed() {
    if (ended) return;
    end(false);
    if (wonderModel->isChallenge) SfxManager::play("CHALLENGE_FAIL");
}

void Wonder::end(bool won) {
    // The flag is raised before the dispatch, so a listener that calls end() again changes
    // nothing.
    if (std::exchange(ended, true)) return;
    removeChild(tip, true);
    sEnded->dispatch(won);
}

}  // namespace ui
