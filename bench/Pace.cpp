// How long the game takes: a simple player on the real rules, without a screen and without upgrades.

#include "Choices.h"
#include "Scenes.h"
#include "logic/managers/game/ChallengesManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/GoalsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/WondersManager.h"
#include "support/logic/Game.h"

namespace bench {

using namespace logic;
using namespace test;

namespace {

constexpr Millis FIRST_VISIT = 2h;
constexpr Millis DAILY_VISIT = 20min;
// Caps the play at 2 h + 119 × 20 min, or about 41 hours and 40 minutes, if the last level is not
// reached sooner.
constexpr int LAST_DAY = 120;

// What each thing takes the player, with the animations that go with it.
constexpr Millis TAP_TIME = 500ms;
constexpr Millis WONDER_TIME = 5s;
constexpr Millis SENDING_TIME = 8s;
constexpr Millis OPENING_TIME = 8s;
constexpr Millis CLAIMING_TIME = 2s;
// The game's quickest timers tick this often, and would lose ticks in longer frames.
constexpr Millis LONG_FRAME = 100ms;

// Plays by turns on a simulated clock: each turn makes one choice and spends the time it would
// take, and the milestones are noted straight after it.
class SimplePlayer : public Game {
public:
    SimplePlayer() : Game({.samples = true}) {
        network->recording = false;
        start();
    }

    // Visits once a day until the last level. A milestone that is never reached has no figure.
    Json play() {
        int day = 0;
        while (day < LAST_DAY && !ProfileManager::reachedMaxLevel()) {
            // The day is counted before it is compared, so the first pass is day 1 and gets the
            // long visit.
            const Millis length = ++day == 1 ? FIRST_VISIT : DAILY_VISIT;
            visit(length);
            fmt::print(stderr, "  day {}: level {}, {} gifts sent\n", day, ProfileManager::levelInt(), giftsSent);
            // Fills up the rest of the 24 hours. This time passes for the game but is not added to
            // the time played.
            goAwayFor(24h - length);
        }
        if (ProfileManager::reachedMaxLevel()) milestones["last_level_days"] = day;
        milestones["level_reached"] = ProfileManager::levelInt();
        milestones["gifts_sent"] = giftsSent;
        return milestones;
    }

private:
    void visit(Millis length) {
        // The end is checked only between turns, so the last turn may run past it by its own
        // length.
        const Millis end = clock->elapsed() + length;
        while (clock->elapsed() < end && !ProfileManager::reachedMaxLevel()) {
            const Millis start = clock->elapsed();
            takeTurn();
            played += clock->elapsed() - start;
            noteMilestones();
        }
    }

    // The order sets the priorities: a wonder on screen, a finished goal, waiting gifts, a gift to
    // send, and a tap on the button when there is nothing else to do.
    void takeTurn() {
        if (shell.wonder) {
            spend(WONDER_TIME);
            shell.endWonder(succeeds());
        } else if (canClaimGoal()) {
            // Printed before the claim, while currentGoalId still names the finished goal.
            fmt::print(stderr, "  goal {} after {:.1f} minutes\n", GoalsManager::currentGoalId, played / 1.0min);
            claimGoal();
            spend(CLAIMING_TIME);
        } else if (!GiftsManager::pendingGiftsBundles.empty()) {
            openGifts();
        } else if (const auto gift = giftToSend()) {
            spend(SENDING_TIME / 2);
            // Sent halfway through the eight seconds, with four before and four after.
            giftsSent += send(gift->id(), nextRecipient());
            spend(SENDING_TIME / 2);
        } else {
            tap();
            spend(TAP_TIME);
        }
    }

    void openGifts() {
        EXPECT_TRUE(openBundleFrom(GiftsManager::pendingGiftsBundles.front()->friendModel->fb_id));
        // Wonders stay paused through the challenges and the opening, so the resume at the end
        // must be reached.
        WondersManager::pause();
        ChallengesManager::initChallengesSequence();
        // Each challenge is settled as won or lost before the next is asked for, until there is
        // none left.
        while (const auto challenge = ChallengesManager::getNextChallenge()) {
            spend(WONDER_TIME);
            succeeds() ? ChallengesManager::setChallengeAsWon(challenge)
                       : ChallengesManager::setChallengeAsLost(challenge);
        }
        spend(OPENING_TIME);
        WondersManager::resume();
    }

    // Three in four wonders and challenges are caught.
    bool succeeds() { return ++attempts % 4 != 0; }

    void spend(Millis time) { advance(time, LONG_FRAME); }

    void noteMilestones() {
        if (giftsSent > 0) note("first_gift_minutes");
        // A jump over several levels notes them all at once: going from 9 to 21 gives levels 10
        // and 20 the same minute.
        for (const int level : {3, 10, 20, 30, 40}) {
            if (ProfileManager::levelInt() >= level) note(fmt::format("level_{}_minutes", level));
        }
        if (GoalsManager::allGoalsComplete) note("goal_chain_minutes");
        if (ProfileManager::reachedMaxLevel()) note("last_level_minutes");
    }

    // Called again after later turns too, but emplace leaves an existing key alone, so the first
    // time stands.
    void note(const std::string& milestone) { milestones.emplace(milestone, played / 1.0min); }

    Json milestones = Json::object();
    Millis played{0};
    int giftsSent = 0;
    // Shared by wonders and challenges. Attempts 1 to 3 succeed and the 4th fails, a fixed pattern
    // without chance.
    int attempts = 0;
};

}  // namespace

Json pace() {
    return SimplePlayer().play();
}

}  // namespace bench
