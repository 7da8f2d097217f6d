/*
 * Words the hint for a collectible and plays it as a timed swap with the picture. The wording
 * depends on the model's dynamic type and on its minimum level. `show` queues the whole sequence
 * at once, the return of the picture and marks included, so it needs no timer of its own. `hide`
 * cuts the sequence short for the hint and the marks, while the picture's own tweens run on until
 * `setLockedLook` kills them.
 */
#include "ui/controls/LockHint.h"

#include "logic/AppConstants.h"
#include "logic/managers/game/LevelsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/models/ItemModel.h"
#include "logic/models/ItemPhoenixModel.h"
#include "logic/models/WonderModel.h"
#include "platform/core/Text.h"
#include "platform/display/RoundedRect.h"

namespace ui {
namespace {

const std::string BREAK = "<br/>";
// Around the text, in design pixels.
constexpr Point PLATE_MARGIN{4, 16};

// In design pixels.
struct Measures {
    double fontSize;
    double width;
    // The hint slides from `startY` to `restY` while it appears; both forms move up by 40.
    double startY;
    double restY;
};

Measures measuresOf(LockHint::Form form) {
    return form == LockHint::Form::Tile ? Measures{23, 170, 75, 35} : Measures{25, 190, 110, 70};
}

std::string highlighted(const std::string& markup) {
    return styled(markup, Colors::ORANGE, Fonts::AVENIR_BLACK);
}

// A level beyond the last one lies in a phoenix tier.
std::string levelText(int levelMin) {
    const int levelsPerTier = LevelsManager::lastLevel()->levelInt;
    // The last level of a tier still belongs to it, hence the minus 1. If the last level were 50,
    // level 50 would give tier 0, and level 51 tier 1 with level 1. Beyond the highest tier the
    // cap holds, and the level number simply grows past the last level.
    const int tier = std::min((levelMin - 1) / levelsPerTier, AppConstants::PHOENIXES_MAX);
    const std::string phoenix = tier > 0 ? BREAK + L("phoenix_name_" + std::to_string(tier)) + " " : "";
    return phoenix + L("gift_shop_6") + "\u00a0" + std::to_string(levelMin - tier * levelsPerTier);
}

std::string hintMarkup(const Collectible& model) {
    if (dynamic_cast<const ItemPhoenixModel*>(&model)) {
        const std::string lastLevel = levelText(LevelsManager::lastLevel()->levelInt);
        return highlighted(L("my_collection_7a") + " " + lastLevel) + BREAK + L("my_collection_7b");
    }
    // Once the phoenixed level suffices for a wonder, the hint no longer names a level.
    if (dynamic_cast<const WonderModel*>(&model) && ProfileManager::phoenixedLevel() >= model.levelMin) {
        return highlighted(L("my_collection_6a")) + BREAK + L("my_collection_9");
    }
    const std::string level = highlighted(levelText(model.levelMin) + "+");
    if (!dynamic_cast<const GiftModel*>(&model))
        return L("my_collection_7a") + " " + level + BREAK + L("my_collection_9");

    const std::string kind = L(dynamic_cast<const ItemModel*>(&model) ? "my_collection_8c" : "my_collection_8d");
    // The level goes in last, because its placeholder stands inside the translated text.
    return text::replaceFirst(L("my_collection_8a") + BREAK + L("my_collection_8b") + " " + kind, "#level#", level);
}

void makeWay(DisplayObject& view, double alphaAfterwards) {
    // A hint shown again too soon would otherwise leave the earlier return tween running against
    // the new fade.
    Tween::killAll(view);
    fadeOut(view, 0.15).ease(Ease::Linear);
    Tween::to(&view, 0.4, {prop::alpha(alphaAfterwards)}).delay(3.1).ease(Ease::Linear);
}

}  // namespace

void LockHint::setLockedLook(DisplayObject& picture, bool locked) {
    Tween::killAll(picture);
    picture.setAlpha(locked ? LOCKED_ALPHA : 1);
    locked ? picture.setFilter(Filter::contrast(-1)) : picture.clearFilter();
}

std::string LockHint::textFor(const Collectible& model) {
    return text::replaceAll(hintMarkup(model), "#linebreak#", BREAK);
}

LockHint::LockHint(Form form) : form(form) {
    const Measures measures = measuresOf(form);
    plate = add<RoundedRect>(byCs(measures.width) + 2 * byCs(PLATE_MARGIN.x), 1, byCs(10), 0x2F375C);
    plate->setPosition(-byCs(PLATE_MARGIN.x), -byCs(PLATE_MARGIN.y));
    label = addChild(makeLabel("", Fonts::AVENIR_HEAVY, measures.fontSize, 0xFFC857));
    label->setWidth(byCs(measures.width));
    setTouchable(false);
    setVisible(false);
}

void LockHint::show(const Collectible& model, const Ptr<DisplayObject>& picture,
                    std::vector<Ptr<DisplayObject>> marks) {
    fadedMarks = std::move(marks);
    makeWay(*picture, LOCKED_ALPHA);
    // The marks come back at full strength, but the picture only at the pale alpha of its locked
    // look.
    for (const auto& mark : fadedMarks) makeWay(*mark, 1);

    const Measures measures = measuresOf(form);
    Tween::killAll(*this);
    label->setMarkup(textFor(model));
    // The plate takes its height from the label, so the markup must be set first.
    plate->setHeight(label->height() + 2 * byCs(PLATE_MARGIN.y));
    setVisible(true);
    setAlpha(0);
    setY(byCs(measures.startY));
    Tween::to(this, 0.25, {prop::alpha(1), prop::y(byCs(measures.restY))}).delay(0.1).ease(Ease::ExpoOut);
    // The hint is gone at 3.1 seconds, just when the picture and the marks begin to return.
    fadeOut(*this, 0.1).delay(3).ease(Ease::Linear);
}

void LockHint::hide() {
    Tween::killAll(*this);
    setVisible(false);
    // The exchange empties the list, so a second call finds no marks to touch.
    for (const auto& mark : std::exchange(fadedMarks, {})) {
        Tween::killAll(*mark);
        mark->setAlpha(1);
    }
}

}  // namespace ui
