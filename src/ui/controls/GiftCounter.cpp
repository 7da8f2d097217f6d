/*
 * Shows a number and can roll it over to a new one: the old text sinks and fades out, then the new
 * one drops in from above. `_value` changes as soon as the roll starts, ahead of the text.
 */
#include "ui/controls/GiftCounter.h"

#include "ui/utils/Views.h"

namespace ui {

namespace {

constexpr double ROLL_SECONDS = 0.3;
constexpr int ROLL_DISTANCE = 20;

}  // namespace

GiftCounter::GiftCounter()
    : field(add<TextField>(byCs(WIDTH), byCs(50), "", Assets::getLabelFactory(Fonts::AVENIR_HEAVY, 34),
                           AutoSize::ShrinkToFit)) {
    field->setWordWrap(false);
    field->alignPivot();
}

void GiftCounter::setValue(int value) {
    // Also drops a pending `rollIn`, and the lines below undo whatever a roll cut short has left.
    Tween::killAll(*field);
    field->setText(std::to_string(_value = value));
    field->setY(0);
    field->setAlpha(1);
}

void GiftCounter::rollTo(int value) {
    _value = value;
    Tween::killAll(*field);
    Tween::to(field, ROLL_SECONDS, {prop::y(byCs(ROLL_DISTANCE)), prop::alpha(0)})
        .onComplete(this, &GiftCounter::rollIn);
}

void GiftCounter::rollIn() {
    // `Tween::from` ends at the field's current state, so the field must first be at rest and
    // opaque.
    setValue(_value);
    Tween::from(field, ROLL_SECONDS, {prop::y(-byCs(ROLL_DISTANCE)), prop::alpha(0)});
}

}  // namespace ui
