/*
 * Tests futures, errors, the timer and progress. Most tests settle a TriggerFuture by hand and
 * read the end through an Outcome; callbacks run within the settling call, so the checks follow
 * directly without running frames. The timer is the exception and needs a Runtime whose clock the
 * test moves.
 */
#include "kivsdk/utils/func/Future.h"

#include <gmock/gmock.h>

#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/utils/func/FutureTimer.h"
#include "kivsdk/utils/func/Progressor.h"
#include "support/Runtime.h"
#include "support/kivsdk/Outcome.h"

namespace kivsdk {
namespace {

using test::Outcome;
using testing::ElementsAre;

// An owner for callbacks: twice returns a value that a step can pass on, while count returns
// nothing and suits a plain listener.
struct Doubler : Object {
    int twice(int value) { return 2 * value; }
    void count() { ++calls; }
    int calls = 0;
};

TEST(Future, RunsItsSideFirstThenResultsAndKeepsTheFirstResult) {
    std::string order;
    const auto note = [&](char letter) { return [&order, letter] { order += letter; }; };
    const TriggerFuture<int> future;
    // The failure runs the error callbacks before the result callback, whatever the order of
    // adding: 'e' first. The second error callback then adds a result callback to the already
    // failed future, which runs at once as 'n'. The waiting 'r' comes last, and neither success
    // callback runs, giving "enr".
    future.onResult(unowned, note('r')).onError(unowned, note('e')).onSuccess(unowned, note('s'));
    future.onError(unowned, [&] { future.onResult(unowned, note('n')).onSuccess(unowned, note('S')); });

    future.fail("first");
    // The future has already failed, so this value is dropped and the code stays "first".
    future.complete(1);

    EXPECT_EQ(order, "enr");
    EXPECT_EQ(Outcome(future).code(), "first");
}

TEST(Future, StepsTransformASuccessAndLetAFailurePass) {
    const auto doubler = make<Doubler>();
    const auto steps = [&](const Future<int>& start) {
        // For 21 the steps give 42, then a Right, then "42". For -1 they give -2, which refine
        // turns into the error NEGATIVE, so chain is skipped. A start that has failed passes its
        // error through unchanged.
        return start.map(doubler, &Doubler::twice)
            .refine([](int value) { return value > 0 ? Either<int>::Right(value) : Either<int>::Left("NEGATIVE"); })
            .chain([](int value) { return Future<std::string>::completed(std::to_string(value)); });
    };
    EXPECT_EQ(Outcome(steps(Future<int>::completed(21))).value(), "42");
    EXPECT_EQ(Outcome(steps(Future<int>::completed(-1))).code(), "NEGATIVE");
    EXPECT_EQ(Outcome(steps(Future<int>::failed("EARLY"))).code(), "EARLY");

    const auto failed = Future<int>::failed("X");
    // Unlike map and chain, the two Result variants also run after a failure, so they can turn it
    // into a success.
    const auto toText = [](const Either<int>& either) { return Either<std::string>::Right(either.getLeft().text()); };
    EXPECT_EQ(Outcome(failed.mapResult(toText)).value(), "X");
    EXPECT_TRUE(Outcome(failed.chainResult([] { return Future<>::completed(); }).map([] {})).succeeded());
}

TEST(Future, FunctionsLapseWithTheirOwner) {
    auto doubler = make<Doubler>();
    const TriggerFuture<int> source;
    const Future<int> doubled = source.onSuccess(doubler, &Doubler::count).map(doubler, &Doubler::twice);
    // The exchange hands the last strong reference to a temporary that dies with this statement.
    // The callbacks registered above must not keep the doubler alive, or watched would not expire.
    const Weak<Doubler> watched = std::exchange(doubler, nullptr);

    source.complete(1);

    EXPECT_TRUE(watched.expired());
    // A step whose owner is gone leaves its future pending; it neither completes nor fails.
    EXPECT_FALSE(doubled.isComplete());
}

TEST(Future, JoinWaitsForBothAndFailsWithTheFirstFailure) {
    const TriggerFuture<int> slow;
    const Outcome both(Future<int>::completed(1).join(slow));
    EXPECT_TRUE(both.pending());
    slow.complete(2);
    EXPECT_TRUE(both.succeeded());

    EXPECT_EQ(Outcome(Future<>().join(Future<>::failed("B"))).code(), "B");
    // When both sides have failed already, the error of the left one is kept.
    EXPECT_EQ(Outcome(Future<>::failed("A").join(Future<>::failed("B"))).code(), "A");
}

TEST(Future, OrElseTakesTheFirstSuccessOrBothErrorsInOrder) {
    EXPECT_EQ(Outcome(Future<int>::failed("A").orElse(Future<int>::completed(2))).value(), 2);

    const TriggerFuture<int> first;
    const Outcome neither(first.orElse(Future<int>::failed("B")));
    // The second alternative failed long before this one, yet the joined code lists the errors in
    // the order of the operands: "A,B".
    first.fail("A");
    EXPECT_EQ(neither.code(), "A,B");
}

TEST(Future, TiesCompleteOneFutureFromAnother) {
    const TriggerFuture<std::string> winner, loser, twin, original;
    // The view shares its state with loser, so the tie made on the next line shows through it too.
    const Future<> view = loser;
    // Completing winner fails loser with the winning text as its error, and completes twin with
    // the same value.
    winner.mutex(loser).sync(twin);
    // The copy is what unless fails when winner completes. The original has a state of its own and
    // stays pending.
    const auto copy = original.copy().unless(winner);

    winner.complete("WON");

    EXPECT_EQ(Outcome(view).code(), "WON");
    EXPECT_EQ(Outcome(twin).value(), "WON");
    EXPECT_EQ(Outcome(copy).code(), "WON");
    EXPECT_FALSE(original.isComplete());
}

TEST(Future, NextSignalTakesOneDispatch) {
    Signal<int> signal;
    const Outcome next(Future<int>::nextSignal(signal));
    signal.dispatch(7);
    EXPECT_EQ(next.value(), 7);
    // The listener takes itself off after the first dispatch, so the signal does not collect spent
    // ones.
    EXPECT_EQ(signal.numListeners(), 0);
}

TEST(Error, ComparesWithCodesWhateverItCarries) {
    // The "error" member becomes the code that comparisons use, and the other members stay as
    // data, here the hint.
    const Error answered = ServerError({{"error", "USER_NOT_FOUND"}, {"hint", 1}});
    EXPECT_TRUE(answered == KivSdkErrors::USER_NOT_FOUND);
    EXPECT_EQ(answered.serverError()->data(), Json({{"hint", 1}}));
    EXPECT_EQ(ServerError("REQUEST_TIMEOUT").data(), "REQUEST_TIMEOUT");
    EXPECT_FALSE(Error() == "");
    EXPECT_FALSE(Error(ServerError(Json::object())) == "");
}

TEST(FutureTimer, CountsOnlyWhileRunning) {
    test::Runtime runtime;
    const FutureTimer timer(1000ms);
    timer.stop();
    timer.start();
    // The timer counts 400 ms, then neither pause nor stop discards them, and the 5 s while
    // stopped add nothing. After the restart 400 + 580 = 980 ms is still short of 1000, and the
    // last 20 ms complete it.
    runtime.advance(400ms);
    timer.pause();
    timer.stop();
    runtime.advance(5s);
    timer.start();
    runtime.advance(580ms);
    EXPECT_FALSE(timer.isComplete());
    runtime.advance(20ms);
    EXPECT_TRUE(timer.isComplete());
}

TEST(Progressor, ChainsTwoHalvesAndNeverGoesBack) {
    const auto first = make<ProgressState>();
    const auto second = make<ProgressState>();
    const auto whole = Progressor<>(first).chainProgress(unowned, [&] { return Progressor<int>(second); });
    std::vector<double> seen;
    whole.onProgress().add(unowned, [&](double value) { seen.push_back(value); });

    // The first part fills the lower half, so 0.5 shows as 0.25, and the drop to 0.2 is not
    // reported. Settling the first part gives 0.5. In the second part 0.5 becomes 0.5 + 0.25 =
    // 0.75, and 1.7 is capped at 1. The final settling would repeat 1, so nothing more is
    // reported.
    first->updateProgress(0.5);
    first->updateProgress(0.2);
    first->settle(Either<>::Right());
    second->updateProgress(0.5);
    second->updateProgress(1.7);
    second->settle(Either<int>::Right(3));

    EXPECT_THAT(seen, ElementsAre(0.25, 0.5, 0.75, 1));
    EXPECT_EQ(Outcome(whole).value(), 3);
}

TEST(Progressor, FromFutureReportsItsEnd) {
    // A plain future has no progress of its own, so its completion is reported as 1.
    const TriggerFuture<> source;
    double seen = 0;
    Progressor<>::fromFuture(source).onProgress().add(unowned, [&](double value) { seen = value; });
    source.complete();
    EXPECT_EQ(seen, 1);
}

}  // namespace
}  // namespace kivsdk
