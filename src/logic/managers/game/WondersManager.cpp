/*
 * Runs the cycle of waiting for a wonder, playing it and waiting again. `onTick` measures the
 * wait, and `endWait` takes the head of the deck and queues it through `startWonder`. Packs and
 * scheduled wonders join the same queue of runs, which `nextPackWonder` plays one wonder at a
 * time, restarting the wait when a run is used up. `init` builds the catalogue and
 * `setWondersCountData` keeps the saved counts, and both must come before `start`, which applies
 * the counts and deals the first deck. The state is shared by the whole file, and `reset` ends the
 * session.
 */
#include "logic/managers/game/WondersManager.h"

#include <deque>

#include "logic/Shell.h"
#include "logic/managers/app/Logger.h"
#include "logic/managers/app/SaveManager.h"
#include "logic/managers/game/BackgroundManager.h"
#include "logic/managers/game/GameManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/GoalsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/ScheduledWonders.h"
#include "logic/managers/game/VariationsManager.h"
#include "logic/managers/game/WonderDraws.h"
#include "logic/managers/tracking/TrackingManager.h"
#include "logic/utils/Lists.h"
#include "platform/core/Text.h"
#include "platform/core/Timer.h"

namespace logic {

namespace {

constexpr Millis TICK = 100ms;
// Dividing the durations gives 10, so a card with a delay of 30 seconds waits for 300 ticks.
constexpr double TICKS_PER_SECOND = 1s / TICK;
constexpr double TICKS_PER_TAP = 5;
constexpr Millis SCHEDULED_WONDER_DELAY = 2500ms;
constexpr Millis BUSY_VIEW_RETRY = 250ms;
// The deck's blank card: a wait that brings no wonder.
constexpr auto NOTHING_ID = "0";

// Wonders that play one after another: a pack, or a single wonder.
struct Run {
    std::deque<Ptr<WonderModel>> wonders;
    // When empty, the run's wonders are played and rewarded without being tracked.
    std::string source;
};

// Exists from `start` to `reset`, and owns the callbacks that must not reach the next player.
Ptr<Object> session;
// Still needed after `start`, because `getWondersCountData` takes the records of unknown wonders
// from here.
Json savedCounts;
bool savedCountsApplied = false;

WonderList currentDeck;
Timer wonderTimer(TICK);
double targetTicks = 0;
// Ticks won by tapping, added to the timer's own count. They are kept apart because the count
// belongs to the timer.
double tapTicks = 0;

// The first is the run under way; the others wait their turn.
std::deque<Run> runs;
bool wonderPlaying = false;

// Sets the wait for the head of the deck, and leaves the timer stopped.
void armTimer() {
    wonderTimer.reset();
    if (currentDeck.empty()) currentDeck = WonderDraws::deck();
    if (currentDeck.empty()) Logger::error("Wonders Deck contains 0 item.");
    targetTicks = currentDeck.empty() ? 0 : currentDeck.front()->next_delay * TICKS_PER_SECOND;
}

// Drops the cards left from the old deck, since the number of copies depends on the level.
void dealNewDeck() {
    currentDeck.clear();
    armTimer();
}

// True tells the caller that a wonder is on its way. The end of its run restarts the wait, so the
// caller need not.
bool showDueScheduledWonder(Millis delay) {
    const auto wonder = ScheduledWonders::takeDue();
    if (wonder) loop().after(delay, {session, [wonder] { WondersManager::startWonder(wonder, "wonder_scheduled"); }});
    return wonder != nullptr;
}

void endWait() {
    tapTicks = 0;
    wonderTimer.reset();
    WondersManager::wonderTimerComplete.dispatch();
    // The card stays at the head of the deck and the timer stays stopped. `activate` or the end of
    // the scheduled wonder's run starts the same wait again.
    if (!BackgroundManager::appIsInForeground() || showDueScheduledWonder(0ms) || currentDeck.empty()) return;

    const auto wonder = currentDeck.front();
    currentDeck.erase(currentDeck.begin());
    // Sets up the following wait before this card plays, so that `nextPackWonder` only has to call
    // `resume` afterwards.
    armTimer();
    if (wonder->id() == NOTHING_ID) {
        WondersManager::resume();
    } else {
        WondersManager::startWonder(wonder, "wonder_standard");
    }
}

void onTick() {
    const double ticks = wonderTimer.currentCount() + tapTicks;
    const bool over = ticks >= targetTicks;
    // Testing `over` first also avoids a division by zero when the target is 0. With a target of
    // 300, a count of 100 and four taps worth 20 ticks, the progress is 0.4.
    WondersManager::wonderTimerProgress.dispatch(over ? 1 : ticks / targetTicks);
    if (over) endWait();
}

void rewardCatch(const Ptr<WonderModel>& wonder, const std::string& source) {
    // Has to be asked before the count is raised below, or a first catch could not be told from a
    // later one.
    if (wonder->receivedEver() == 0) GiftsManager::addCollectibleToBadge(wonder);
    // Paid before the catch is counted: the one that completes a family has no bonus yet.
    ProfileManager::addLuck(wonder->catchedReward());
    wonder->setReceivedAtCurrentPhoenix(wonder->receivedAtCurrentPhoenix() + 1);
    GoalsManager::setGoalActionComplete(GoalsManager::GOAL_TYPE_CATCH_WONDERS);
    if (!source.empty()) TrackingManager::wonderSuccess(*wonder, source);
    SaveManager::save();
    WondersManager::wondersChange.dispatch();
}

void play(const Ptr<WonderModel>& wonder, const std::string& source, bool isLast) {
    wonderPlaying = true;
    Shell::get().startWonder(wonder, isLast)->addOnce(session, [wonder, source](bool caught) {
        if (caught) rewardCatch(wonder, source);
        // Must be cleared before the next call, which returns at once while a wonder plays.
        wonderPlaying = false;
        WondersManager::nextPackWonder();
    });
    if (!source.empty()) TrackingManager::wonderDisplayed(*wonder, source);
}

// The view also plays challenges, and lingers after a wonder's end, so a run may have to wait for it.
void beginNextRun() {
    if (runs.empty() || wonderPlaying) return;
    if (Shell::get().wondersViewIsUp()) {
        loop().after(BUSY_VIEW_RETRY, {session, beginNextRun});
    } else {
        WondersManager::nextPackWonder();
    }
}

// A run stays in the queue until its last wonder has ended, so a size of 1 means that nothing was
// under way. A later run is begun by `nextPackWonder` when the one before it is removed.
void enqueue(const WonderList& wonders, const std::string& source) {
    if (!session) return;
    runs.push_back({{wonders.begin(), wonders.end()}, source});
    if (runs.size() == 1) beginNextRun();
}

void addFamily(const Json& row, const Json& deckCounts) {
    const auto regular = make<WonderModel>(row);
    if (const auto* details = VariationsManager::getVariationDetailsById(toInt(member(row, "base")))) {
        regular->setVariationDetails(*details);
    }
    for (const Json& copies : asArray(member(deckCounts, regular->kind_id())))
        regular->deckList.push_back(toInt(copies));
    // The regular goes in before its variations, because a family is read from the list starting
    // at its regular.
    WondersManager::wonders.push_back(regular);
    VariationsManager::createVariationsFor(regular, row, regular->deckList, WondersManager::wonders, "wonders");
}

Ptr<WonderModel> wonderOfRecord(const Json& record) {
    return WondersManager::getWonderModelById(toText(member(record, "id")));
}

}  // namespace

void WondersManager::init(const Json& data) {
    wonders.clear();
    savedCountsApplied = false;
    for (const Json& row : asArray(member(data, "list"))) {
        if (member(row, "auto_trigger") != "true") continue;
        // Made from the first row that passes the filter, and kept when `init` runs again.
        if (!wonderTutorialModel) wonderTutorialModel = make<WonderTutorialModel>(row);
        addFamily(row, member(data, "wonders_deck"));
    }
    GameManager::totalCollectibles += static_cast<int>(wonders.size());
}

void WondersManager::setWondersCountData(const Json& records) {
    savedCounts = records;
}

Json WondersManager::getWondersCountData() {
    Json records = Json::array();
    for (const auto& wonder : filtered(wonders, &WonderModel::hasBeenOwnedAtLeastOnce)) {
        records.push_back({{"id", wonder->id()}, {"count", writeTierCounts(wonder->getHistory())}});
    }
    // An older configuration must not erase what was caught under a newer one.
    for (const Json& record : asArray(savedCounts)) {
        // Known wonders were written above from their live counts, and a second record would list
        // the id twice. Before `start` those counts are not yet restored, which `countsRestored`
        // lets a caller check.
        if (record.is_object() && !wonderOfRecord(record)) records.push_back(record);
    }
    return records;
}

bool WondersManager::countsRestored() {
    return savedCountsApplied;
}

void WondersManager::start() {
    // The counts go in before any wonder can play, as `rewardCatch` recognises a first catch by
    // them. A count of "3,1" is passed on as the two parts "3" and "1".
    for (const Json& record : asArray(savedCounts)) {
        if (const auto wonder = wonderOfRecord(record))
            wonder->setHistory(text::split(toText(member(record, "count")), ","));
    }
    savedCountsApplied = true;

    session = make<Object>();
    wonderTimer.tick.add(onTick);
    // Must come before `resume`, which does nothing while the deck is empty.
    dealNewDeck();
    showDueScheduledWonder(SCHEDULED_WONDER_DELAY);
    ProfileManager::levelChange.add(session, dealNewDeck);
    resume();
}

void WondersManager::activate() {
    if (session && !showDueScheduledWonder(SCHEDULED_WONDER_DELAY)) resume();
}

void WondersManager::deactivate() {
    if (!session) return;
    pause();
    createScheduledWonder();
}

void WondersManager::reset() {
    for (const auto& wonder : wonders) wonder->resetHistory();
    wonders.clear();
    savedCounts = nullptr;
    wondersChange.dispatch();

    session = nullptr;
    wonderTimer.stop();
    tapTicks = 0;
    currentDeck.clear();
    runs.clear();
    // The callback that would clear this belongs to the ended session, so it is cleared here. Left
    // true, it would keep the next player's runs from starting.
    wonderPlaying = false;
}

void WondersManager::pause() {
    if (!session) return;
    Logger::info("[Wonders] pause");
    wonderTimer.stop();
}

void WondersManager::resume() {
    if (currentDeck.empty()) return;
    Logger::info("[Wonders] resume");
    wonderTimer.start();
}

bool WondersManager::isWaiting() {
    return wonderTimer.running();
}

// Only adds to the count, and the next tick finds out whether the wait is over. With a target of
// 300 ticks, a tap reports 5 / 300, about 0.017.
void WondersManager::speedUpTimer() {
    if (currentDeck.empty() || targetTicks <= 0) return;
    tapTicks += TICKS_PER_TAP;
    wonderTimerSpeedUp.dispatch(TICKS_PER_TAP / targetTicks);
}

void WondersManager::startWonder(const Ptr<WonderModel>& wonder, const std::string& source) {
    enqueue({wonder}, source);
}

void WondersManager::createScheduledWonder() {
    if (const auto wonder = WonderDraws::scheduledWonder()) ScheduledWonders::scheduleForTomorrow(*wonder);
}

WonderList WondersManager::generateWonderPack(int totalNumWonders, int numForcedRare, int numForcedUltraRare) {
    return WonderDraws::pack(totalNumWonders, numForcedRare, numForcedUltraRare);
}

void WondersManager::startWonderPack(const WonderList& pack) {
    // The pause comes first because an empty pack is removed at once inside `enqueue`, which
    // resumes the wait. In the other order the timer would be left stopped.
    pause();
    enqueue(pack, "wonder_pack");
}

void WondersManager::nextPackWonder() {
    if (runs.empty() || wonderPlaying) return;
    Run& run = runs.front();
    // Reached after the last wonder has ended, or at once for an empty pack. `run` refers to the
    // front of the queue and must not be used after the removal.
    if (run.wonders.empty()) {
        runs.pop_front();
        resume();
        beginNextRun();
        return;
    }
    const auto wonder = run.wonders.front();
    run.wonders.pop_front();
    // The wonder has already left the run, so an empty run marks it as the last: a pack of three
    // passes false, false, true.
    play(wonder, run.source, run.wonders.empty());
}

WonderList WondersManager::getRegularWonders() {
    return filtered(wonders, &WonderModel::isDefault);
}

Ptr<WonderModel> WondersManager::getWonderModelById(const std::string& id) {
    // An empty id answers null without a search, so a saved record without an id matches no
    // wonder.
    return id.empty() ? nullptr : firstWhere(wonders, [&](const auto& wonder) { return wonder->id() == id; });
}

WonderList WondersManager::getDeckCopy() {
    return currentDeck;
}

bool WondersManager::noWonderEverCatched() {
    return std::ranges::all_of(wonders, [](const auto& wonder) { return wonder->receivedEver() == 0; });
}

}  // namespace logic
