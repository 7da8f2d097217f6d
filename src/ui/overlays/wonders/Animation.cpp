/*
 * Loads a wonder's picture and carries it from hidden to caught or missed, while the concrete
 * pattern supplies the movement. init() checks the data and asks for the picture. startAnimation()
 * may come before or after the picture arrives, and the later of the two sets the pattern going.
 * Motions made through tween() and timeline() are kept in lists, which the catch and the miss both
 * empty.
 */
#include "ui/overlays/wonders/Animation.h"

#include <cmath>

#include "logic/managers/app/Logger.h"
#include "logic/models/WonderModel.h"
#include "platform/core/Random.h"
#include "ui/controls/CollectibleAsset.h"
#include "ui/graphics/LoadingAnimation.h"
#include "ui/utils/Views.h"

namespace ui {

Animation::Animation(Container& wonder, const WonderAnimationModel& data)
    : wonder(wonder), data(data), stageWidth(sW()), stageHeight(sH()) {}

void Animation::init() {
    checkData();
    createGraphic();
}

void Animation::checkData() {
    // A number that the data leaves out is NaN, which serves no better than 0.
    const auto unset = [](double value) { return value == 0 || std::isnan(value); };
    // No check returns early, so each wrong value gets its own log line. An error only sets
    // dataError: the picture is still fetched, and the owner must read the flag before starting.
    if (unset(duration)) handleAnimationDataError("duration can't be 0");
    if (unset(size_factor)) handleAnimationDataError("size_factor can't be 0");
    if (data.direction_id < DIRECTION_RIGHT || data.direction_id > DIRECTION_RANDOM) {
        handleAnimationDataError("direction_id must be between 1 and 4 included");
    }
    // countTouch() adds one before it compares, so the first touch is already 1 and a target of 0
    // would never be met.
    if (toCatch == 0) handleAnimationDataError("toCatch can't be 0");
}

void Animation::handleAnimationDataError(const std::string& infos) {
    dataError = true;
    const auto name = data.wonderModel.lock()->name;
    Logger::error("[Animation] Events spreadsheet contains wrong values (detected in " + name + "): " + infos);
}

void Animation::createGraphic() {
    picture = make<CollectibleAsset>(data.wonderModel.lock()->assetSD());
    if (picture->isComplete) return onPictureReady();

    slowPicture = loop().after(1000ms, {this, &Animation::showLoadingWheel});
    picture->complete.add(this, &Animation::onPictureReady);
    // A picture that fails ends as a miss even if startAnimation() has not been called yet.
    picture->error.add(this, [this] {
        stopWaitingForPicture();
        onWonderMissed();
    });
}

void Animation::showLoadingWheel() {
    loadingWheel = wonder.add<LoadingAnimation>();
    loadingWheel->setPosition(stageWidth / 2, stageHeight / 2);
    fadeIn(*loadingWheel, 0.3);
}

void Animation::stopWaitingForPicture() {
    slowPicture.cancel();
    picture->complete.removeAll(this);
    wonder.removeChild(loadingWheel, true);
}

void Animation::onPictureReady() {
    stopWaitingForPicture();
    mainGraphic = wonder.add<WonderGraphic>(picture, data.interaction_id);
    mainGraphic->catched.add(this, &Animation::onWonderGraphicInteractionComplete);
    mainGraphic->setScale(size_factor);
    mainGraphic->setVisible(false);
    if (startRequested) startAnimation();
}

void Animation::startAnimation() {
    startRequested = true;
    // The request is remembered, and onPictureReady() calls this again once the graphic exists.
    if (!mainGraphic) return;
    mainGraphic->setVisible(true);
    start();
}

void Animation::start() {
    onWonderMissed();
}

void Animation::onWonderGraphicInteractionComplete(Point catchPoint) {
    // Set before anything is dispatched, so that a miss reported from here on is ignored. The
    // closing tweens below bypass tween() and start after stopMotions(), which therefore cannot
    // cut them short.
    _caught = true;
    mainGraphic->catched.removeAll(this);
    catched.dispatch(catchPoint);
    stopMotions();
    Tween::to(mainGraphic, 0.2, {prop::scale(mainGraphic->scale() * 1.25)});
    fadeOutAndRemove(*mainGraphic, 0.2);
}

void Animation::onWonderMissed() {
    if (_caught) return;
    wonder.setTouchable(false);
    missed.dispatch();
    stopMotions();
}

Tween Animation::tween(double seconds, const Properties& properties, Ease ease, Callback<> onComplete) {
    const Tween motion = Tween::to(mainGraphic, seconds, properties).ease(ease).onComplete(onComplete);
    // The targets, ease and callback are kept beside the tween because drawOutFirstTween() needs
    // them to build it anew.
    tweens.push_back({motion, properties, ease, onComplete});
    return motion;
}

void Animation::timeline(const std::vector<Tween>& steps) {
    timelines.push_back(Tween::sequence(steps));
}

bool Animation::drawOutFirstTween(double seconds) {
    if (!firstTween().active()) return false;
    // This must be a copy, since tween() appends to the same vector and may move its elements. The
    // new motion runs from where the graphic is now to the old targets, and goes to the end of the
    // list. The killed one stays in front, so a second call answers false.
    const Motion first = tweens.front();
    first.tween.kill();
    tween(seconds, first.properties, first.ease, first.onComplete);
    return true;
}

void Animation::stopMotions() {
    // The lists are emptied before the kills, so nothing that a kill sets off can change the
    // vector being walked.
    for (const auto& motion : std::exchange(tweens, {})) motion.tween.kill();
    for (const auto& sequence : std::exchange(timelines, {})) sequence.kill();
}

void Animation::startBounce() {
    if (data.bounceTime == 0 || !mainGraphic) return;
    const double fullScale = mainGraphic->scale();
    // With a scale of 1.2 and a strength of 0.25, the graphic drops to 0.9 and springs back to
    // 1.2. Call this after the pass is registered, or the bounce becomes the first tween and the
    // tip slows it instead.
    mainGraphic->setScale(fullScale * (1 - data.bounceStrength));
    tween(data.bounceTime, {prop::scale(fullScale)}, Ease::ElasticOut);
}

void Animation::resetPose() {
    mainGraphic->setRotation(0);
    mainGraphic->setScale(size_factor);
}

void Animation::placeUnseen(Point place) {
    mainGraphic->autoScaleX = false;
    mainGraphic->setPosition(place);
    mainGraphic->setScale(0);
    mainGraphic->setAlpha(0);
}

bool Animation::coinToss() {
    return randomUnit() > 0.5;
}

Point Animation::randomPointIn(const Rect& area) {
    return {area.x + area.width * randomUnit(), area.y + area.height * randomUnit()};
}

bool Animation::startsOnFirstSide() const {
    return data.direction_id >= DIRECTION_ALT ? coinToss() : data.direction_id == DIRECTION_LEFT;
}

Rect Animation::getInsideBounds() const {
    return {0, (stageHeight - rangeY) / 2, stageWidth, rangeY};
}

Rect Animation::getInsideBoundsForGraphic(const DisplayObject& object) const {
    const double height = rangeY - object.height();
    // On a stage of 1000 by 800 with a band of 400, an object of 100 by 80 may have its centre at
    // x 50 to 950 and y 240 to 560.
    return {object.width() / 2, (stageHeight - height) / 2, stageWidth - object.width(), height};
}

Rect Animation::getOutsideBoundsForGraphic(const DisplayObject& object) const {
    return {-object.width() / 2, object.height() / 2, stageWidth + object.width(), stageHeight - object.height()};
}

}  // namespace ui
