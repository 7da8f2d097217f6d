/*
 * A panel for changing the game's state by hand. The slider and the id field only note a choice,
 * in `newXp`, `wonderModel` and `upgradeModel`; a tap on the background carries it out through
 * `apply` and then calls `hide`. The luck, grant and reset buttons act at once. `show` pauses the
 * wonders and `hide` resumes them, so the two calls belong in pairs.
 */
#include "ui/overlays/DebugView.h"

#include <cmath>

#include "logic/managers/app/Logger.h"
#include "logic/managers/app/SaveManager.h"
#include "logic/managers/game/ChallengesManager.h"
#include "logic/managers/game/FriendsManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/LevelsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/UpgradesManager.h"
#include "logic/managers/game/WondersManager.h"
#include "logic/managers/tracking/TrackingManager.h"
#include "logic/models/PendingGiftsBundle.h"
#include "logic/utils/StringUtil.h"
#include "platform/controls/Slider.h"
#include "platform/controls/TextInput.h"
#include "platform/core/Host.h"
#include "platform/display/RoundedRect.h"
#include "ui/ViewController.h"
#include "ui/popups/PopupManager.h"

namespace ui {

namespace {

// Design pixels.
constexpr double COLUMN_WIDTH = 560;
constexpr double CONTROL_HEIGHT = 72;
constexpr double GAP = 24;

// Seconds. `hide` follows `apply` within the same tap, so whatever waits this long begins with the
// panel gone and the wonders resumed.
constexpr double APPLY_DELAY = 0.5;
constexpr auto ID_PROMPT = "Enter Wonders/Challenge/Upgrade Id";
constexpr auto TRACKING_PLACE = "debug_screen";

struct LuckGrant {
    const char* label;
    double luck;
};

// The second gives a hundred times what it says.
constexpr LuckGrant LUCK_GRANTS[] = {{"1 M", 1e6}, {"100 M", 1e10}, {"100 T", 1e14}};

Ptr<RoundedRect> makeSkin(uint32_t color) {
    return make<RoundedRect>(byCs(170), byCs(CONTROL_HEIGHT), byCs(10), color);
}

Ptr<Button> makeButton(const std::string& label, const Callback<>& action) {
    auto button = make<Button>(makeSkin(0x44484F), makeSkin(0x5D626B));
    button->setPadding(Padding::symmetric(byCs(GAP), 0));
    button->setLabelFormat(Assets::getLabelFactory(Fonts::AVENIR_MEDIUM, 30));
    button->setLabel(label);
    button->triggered.add(action);
    return button;
}

Ptr<Container> makeRow(const std::vector<Ptr<Button>>& buttons) {
    auto row = make<Container>();
    for (const auto& button : buttons) {
        // The button is placed before it is added, while the last child is still its left
        // neighbour. The first one stays at the row's origin.
        if (row->numChildren() > 0) placeRightOf(*button, *row->children().back(), byCs(GAP));
        row->addChild(button);
    }
    return row;
}

Ptr<Label> makeLine(const std::string& text, double size = 32) {
    auto line = makeLabel(text, Fonts::AVENIR_MEDIUM, size);
    line->setSize(byCs(COLUMN_WIDTH), byCs(CONTROL_HEIGHT));
    line->setVerticalAlign(VAlign::Center);
    // A tap on a line falls through to what lies beneath it.
    line->setTouchable(false);
    return line;
}

// Indices count from 0 and levels from 1: level 3 has index 2.
double thresholdAt(int levelIndex) {
    return LevelsManager::getLevelByIndex(levelIndex)->xpMin();
}

// The gift points from that level to the next; 0 at the last.
double spanAt(int levelIndex) {
    return levelIndex + 1 < LevelsManager::levelsCount() ? thresholdAt(levelIndex + 1) - thresholdAt(levelIndex) : 0;
}

// `markup` is passed on as it is, so callers must escape the plain text they put into it.
void showNotice(const std::string& title, const std::string& markup) {
    PopupManager::showPopup(
        {.background = make<Quad>(1, 1, Colors::BLACK), .titleHtmlText = title, .primaryHtmlText = markup});
}

void showWonderDeck() {
    // The popup's leading is made for large letters: a taller blank keeps these small lines apart.
    const std::string lineEnd = fmt::format("<font size=\"{}\">\u00a0</font><br/>", byCs(26));
    std::string lines;
    for (const auto& wonder : WondersManager::getDeckCopy()) lines += escapeMarkup(wonder->toString()) + lineEnd;
    showNotice("Upcoming WonderDeck", fmt::format("<font size=\"{}\">{}</font>", byCs(18), lines));
}

void resetAll() {
    Logger::info("[DebugView.onResetAll] - about to reset user");
    ProfileManager::setPhoenix(0);
    ProfileManager::hardReset();
    showNotice("Reset", escapeMarkup("Reset Complete, force close app & reset"));
}

// Notes the gift as the next to arrive from the mysterious friend.
Ptr<PendingGiftModel> receiveFromMysteriousFriend(const GiftModel& gift) {
    const auto& sender = FriendsManager::mysteriousFriend;
    // Read before the gift is noted: after 4 received gifts this one is number 5. The flow id, the
    // sender's record and the returned model share this number.
    const int index = sender->received() + 1;
    const std::string flowId = TrackingManager::createGiftFlowId(*sender, *ProfileManager::meModel, index);
    sender->addGiftReceived(gift, index, flowId);
    return make<PendingGiftModel>("xxxxx", gift.id(), sender, flowId, index);
}

// Skips gifts that are not regular collectibles. The pending model is dropped here, so the gift is
// recorded without an opening animation; `playChallenge` keeps it to show one.
void grantIfVariation(const GiftModel& gift) {
    if (!gift.regularCollectible) return;
    receiveFromMysteriousFriend(gift);
    FriendsManager::mysteriousFriend->addGiftReceivedToHistory(gift);
}

void grantAll() {
    for (const auto& item : GiftsManager::items) grantIfVariation(*item);
    for (const auto& challenge : GiftsManager::challenges) grantIfVariation(*challenge);
    for (const auto& wonder : WondersManager::wonders) {
        // Wonders do not come from a friend here; their count for the current phoenix is raised on
        // the model itself.
        if (wonder->regularCollectible) wonder->setReceivedAtCurrentPhoenix(wonder->receivedAtCurrentPhoenix() + 1);
    }
    // The signal, the save and the update follow the loops, so they run once for the whole grant
    // and not for each gift.
    GiftsManager::pendingGiftsChange.dispatch();
    SaveManager::save();
    ProfileManager::updateLps();
}

void playChallenge(const std::string& id) {
    const auto challenge = GiftsManager::getGiftById(id);
    // The id was matched by `ChallengesManager`, but the gift comes from `GiftsManager`, so it may
    // still be absent here.
    if (!challenge) return Logger::warn("[DebugView] No challenge gift has the id", id);
    const auto pending = receiveFromMysteriousFriend(*challenge);
    // The transaction is stacked at once, ahead of the delayed animation, and carries the pending
    // gift's flow id, so both speak of the same gift.
    ChallengesManager::stackChallengeTransaction(make<CollectibleTransactionModel>(
        challenge, pending->flowId, TRACKING_PLACE, TRACKING_PLACE, pending->sender, ProfileManager::meModel));
    Tween::delayedCall(APPLY_DELAY, unowned, [bundle = make<PendingGiftsBundle>(pending)] {
        ViewController::displayOpeningGiftsAnimation(bundle, true);
    });
}

}  // namespace

DebugView::DebugView() : OverlayView(Colors::BLACK, Colors::BLACK) {
    setVisible(false);
}

void DebugView::init() {
    const auto version = addChild(makeLabel(host().device().appVersion, Fonts::AVENIR_MEDIUM, 18));
    version->setPosition(byCs(10), byCs(10));
    buildXpControls();
    buildLuckControls();
    buildIdControls();
    buildButtons();

    bg->touched.add(this, [this](const Touch& touch) {
        // Acts when the touch ends, so the other phases of a tap do not apply the choice as well.
        // `apply` has to come before `hide`, which forgets the wonder.
        if (!touch.ended()) return;
        apply();
        hide();
    });
}

void DebugView::buildXpControls() {
    xpSlider = column->add<Slider>(byCs(COLUMN_WIDTH), byCs(48));
    // The slider's whole part is a level index and its fraction the progress towards the next
    // level, so one step is a tenth of a level.
    xpSlider->setStep(0.1);
    xpSlider->setPage(10);
    xpLine = column->addChild(makeLine("xxx"));
    column->addChild(makeButton("Reset", {this, &DebugView::resetSlider}));
}

void DebugView::buildLuckControls() {
    std::vector<Ptr<Button>> buttons;
    for (const LuckGrant& grant : LUCK_GRANTS) {
        // Adds the luck at once, without waiting for `apply`. The luck line is not touched here:
        // `showLuck` listens to `luckChange`.
        buttons.push_back(makeButton(grant.label, {this, [luck = grant.luck] { ProfileManager::addLuck(luck); }}));
    }
    column->addChild(makeRow(buttons));
    luckLine = column->addChild(makeLine("xxx"));
}

void DebugView::buildIdControls() {
    idResultLine = column->addChild(makeLine("", 24));
    idField = column->add<TextInput>();
    idField->setSize(byCs(COLUMN_WIDTH), byCs(CONTROL_HEIGHT));
    idField->setBackground(makeSkin(0x26282C));
    idField->setPadding(Padding::symmetric(byCs(GAP), 0));
    idField->setFormat(Assets::getLabelFactory(Fonts::AVENIR_MEDIUM, 28, Colors::WHITE, Align::Left));
    idField->setPrompt(ID_PROMPT);
    idField->focusIn.add(this, [this] { idField->setPrompt(""); });
    idField->focusOut.add(this, [this] { idField->setPrompt(ID_PROMPT); });
    // The lookup runs as the text changes, so the result line and the noted models follow what is
    // typed.
    idField->change.add(this, &DebugView::lookUpId);
}

void DebugView::buildButtons() {
    column->addChild(makeButton("Wonder Deck", showWonderDeck));
    column->addChild(makeRow({makeButton("Grant All", grantAll), makeButton("Reset All", resetAll)}));
}

void DebugView::draw() {
    OverlayView::draw();
    Ptr<DisplayObject> above;
    for (const auto& control : column->children()) {
        centerX(*control, width() / 2);
        if (above) placeBelow(*control, *above, byCs(GAP));
        above = control;
    }
    // Comes last, because the column's height depends on where the loop has put its controls.
    centerY(*column, height() / 2);
}

void DebugView::show() {
    WondersManager::pause();
    resetSlider();
    validate();
    setVisible(true);
    ProfileManager::luckChange.add(this, &DebugView::showLuck);

    // The text is cleared before the result line and the models: if this fires `change`,
    // `lookUpId` writes its line for an empty id, and the next statements wipe it.
    idField->setText("");
    idResultLine->setText("");
    wonderModel = nullptr;
    upgradeModel = nullptr;
}

// Leaves `upgradeModel` set; `show` clears it before the panel can be used again.
void DebugView::hide() {
    setVisible(false);
    wonderModel = nullptr;
    idField->clearFocus();
    idField->setText("");
    WondersManager::resume();
}

void DebugView::resetSlider() {
    // The handler is off while the range and the value are set, so placing the slider by code does
    // not count as a choice of points.
    xpSlider->change.removeAll(this);
    xpSlider->setRange(0, LevelsManager::levelsCount() - 1);
    if (ProfileManager::levelInt() == LevelsManager::levelsCount()) return xpSlider->setValue(xpSlider->maximum());

    const int index = ProfileManager::levelInt() - 1;
    // Level 3, starting at 100 points with the next at 300, and a player at 150: 2 + 50 / 200 =
    // 2.25. The last level, whose span is 0, has already returned above, so its span never divides
    // here.
    xpSlider->setValue(index + (ProfileManager::xp() - thresholdAt(index)) / spanAt(index));
    showXp(index + 1, ProfileManager::xp());
    newXp.reset();
    xpSlider->change.add(this, &DebugView::onSliderMove);
}

void DebugView::onSliderMove() {
    const int index = truncateToInt(xpSlider->value());
    // The reverse of `resetSlider`: with the third level starting at 100 and the fourth at 300,
    // 2.5 gives 100 + 0.5 * 200 = 200 points, shown as level 3. At the right end the fraction and
    // the span are both 0, which leaves the last level's threshold.
    newXp = std::trunc(thresholdAt(index) + (xpSlider->value() - index) * spanAt(index));
    showXp(index + 1, *newXp);
}

void DebugView::showXp(int level, double xp) {
    xpLine->setText(fmt::format("Level {} / XP : {}", level, StringUtil::addCommasToNumber(xp)));
}

void DebugView::showLuck() {
    const auto [number, scaleWord] = StringUtil::getTruncatedNumberData(ProfileManager::luck());
    luckLine->setText("Luck : " + number + "   " + scaleWord);
}

void DebugView::lookUpId() {
    const std::string& id = idField->text();
    const auto report = [&](const char* kind, const std::string& name) {
        idResultLine->setText(fmt::format("{} id: {} name: {}", kind, id, name));
    };
    wonderModel = WondersManager::getWonderModelById(id);
    // Most ids are unknown while being typed, and `at` would throw on them, hence the check.
    upgradeModel = UpgradesManager::modelsById.contains(id) ? UpgradesManager::modelsById.at(id) : nullptr;
    if (upgradeModel) return report("Upgrade", upgradeModel->name);
    if (wonderModel) return report("Wonder", wonderModel->toString());
    // Tried when neither of the others matched. A challenge is kept in `wonderModel` too, and
    // `apply` tells it apart by `isChallenge`. If this fails as well, both models are null and
    // `apply` starts nothing.
    wonderModel = ChallengesManager::getWonderModelById(id);
    if (wonderModel) return report("Challenge", wonderModel->toString());
    idResultLine->setText("No Wonder, Challenge, or Upgrade found with id : " + id);
}

// The delayed calls hold their own models: the panel forgets the wonder as it hides.
void DebugView::apply() {
    // Empty until the slider is moved, so opening and closing the panel does not rewrite the
    // points. A chosen 0 still counts, as the test is for presence and not for the value.
    if (newXp) ProfileManager::setXp(*newXp);
    // Has to be tested before the plain wonder, as both are in the same field. `playChallenge`
    // sets its own delay.
    if (wonderModel && wonderModel->isChallenge) {
        playChallenge(wonderModel->id());
    } else if (wonderModel) {
        Tween::delayedCall(APPLY_DELAY, unowned, [wonder = wonderModel] { WondersManager::startWonder(wonder); });
    } else if (upgradeModel) {
        Tween::delayedCall(APPLY_DELAY, unowned,
                           [upgrade = upgradeModel] { UpgradesManager::executeUpgrade(upgrade); });
    }
}

}  // namespace ui
