/*
 * Adds luck at the player's current rate while its timers run, and pays a lump sum on activation.
 * One timer samples the total rate into `effectiveRate`, which the other turns into luck; a change
 * of the rate is sampled at once as well. `activate` pays first and then starts both timers,
 * `deactivate` stops them, and `activate` does nothing before `init` or after `reset`.
 */
#include "logic/managers/game/LuckManager.h"

#include <cmath>

#include "logic/managers/app/Logger.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/UpgradesManager.h"
#include "logic/managers/tracking/TrackingManager.h"
#include "logic/utils/DateTimeUtils.h"
#include "platform/core/Numbers.h"
#include "platform/core/Timer.h"

namespace logic {

namespace {

// From this rate on, luck comes in this many parts a second.
constexpr int FAST_TICKS_PER_SECOND = 10;
constexpr Millis SLOW_TICK = 1s;
constexpr Millis FAST_TICK = SLOW_TICK / FAST_TICKS_PER_SECOND;

bool initiated = false;
double effectiveRate = 0;
// 0 means that nothing has been awarded since the start or the last reset.
double lastAwardTimestamp = 0;  // UTC seconds.
Timer productionTimer(FAST_TICK);
Timer samplingTimer(1s);

void sampleRate() {
    effectiveRate = ProfileManager::totalLps();
}

// A rate of 25 adds 2.5 every 100 ms, a rate of 4 adds 4 every second. Both come to the full rate
// per second.
void produce() {
    const bool fast = effectiveRate >= FAST_TICKS_PER_SECOND;
    const double amount = fast ? effectiveRate / FAST_TICKS_PER_SECOND : effectiveRate;
    const Millis interval = fast ? FAST_TICK : SLOW_TICK;
    if (productionTimer.interval() != interval) productionTimer.setInterval(interval);
    ProfileManager::addLuck(amount);
    TrackingManager::onAutoLuckAdded(amount);
}

}  // namespace

void LuckManager::init() {
    ProfileManager::lpsChange.add(sampleRate);
    productionTimer.tick.add(produce);
    samplingTimer.tick.add(sampleRate);
    initiated = true;
}

void LuckManager::awardAlwaysZindy() {
    const auto now = static_cast<double>(DateTimeUtils::getNowUTCSeconds());
    // Without the time of the last save, only the time since the last award of this session can be paid for.
    const double lastSave = ProfileManager::lastSaveTimestamp();
    const bool saveTimeKnown = std::isfinite(lastSave);
    // The later of the two, so that an award does not cover seconds which an earlier one has paid.
    const double paidUntil = saveTimeKnown ? std::max(lastSave, lastAwardTimestamp) : lastAwardTimestamp;
    // With a save at 1000, an expiry at 1600 and now at 2000, 600 seconds are paid; at a rate of 5
    // that is 3000 luck.
    const double seconds = saveTimeKnown || lastAwardTimestamp > 0
                               ? std::min(now, UpgradesManager::alwaysZindyExpiresOn()) - paidUntil
                               : 0;
    const double rate = ProfileManager::totalLps();
    // An upgrade that expired before the paid time began gives negative seconds, which must not
    // take luck away.
    const double reward = std::max(0.0, rate * seconds);
    lastAwardTimestamp = now;

    const double luck = ProfileManager::luck();
    Logger::info("[LuckManager.awardAlwaysZindy]", "lps = " + numberToText(rate) + " reward = " + numberToText(reward),
                 " luck changing from " + numberToText(luck) + " ===> " + numberToText(luck + reward));
    ProfileManager::addLuck(reward);
    TrackingManager::trackAlwaysZindyAward(reward);
    startLuckTimers();
}

void LuckManager::startLuckTimers() {
    productionTimer.start();
    samplingTimer.start();
}

void LuckManager::activate() {
    if (initiated) awardAlwaysZindy();
}

void LuckManager::deactivate() {
    productionTimer.stop();
    samplingTimer.stop();
}

void LuckManager::reset() {
    ProfileManager::lpsChange.remove(sampleRate);
    deactivate();
    initiated = false;
    effectiveRate = lastAwardTimestamp = 0;
}

}  // namespace logic
