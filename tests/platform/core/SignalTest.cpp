/*
 * Pins down the rules of signals: the order of calls, what counts as the same listener, and what
 * happens when listeners, owners or the signal itself change during a dispatch. Two listener
 * objects write their name and the value they receive into one string, which records the calls in
 * order.
 */
#include "platform/core/Signal.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace platform;

class Listener : public Object {
public:
    Listener(std::string& heard, std::string name) : heard(heard), name(std::move(name)) {}

    void onValue(int value) { heard += name + std::to_string(value); }
    void onAnything() { heard += name; }

private:
    std::string& heard;
    std::string name;
};

class SignalTest : public testing::Test {
protected:
    // Declared first, because both listeners hold a reference to it.
    std::string heard;
    Signal<int> signal;
    Ptr<Listener> a = make<Listener>(heard, "a");
    Ptr<Listener> b = make<Listener>(heard, "b");
};

TEST_F(SignalTest, CallsByPriorityThenInOrderAdded) {
    signal.add(a, &Listener::onValue);
    signal.add(b, &Listener::onAnything);
    // Priority 1 puts this ahead of the two at the default priority, though it was added last.
    signal.add(b, &Listener::onValue, 1);
    signal.dispatch(7);
    EXPECT_EQ(heard, "b7a7b");
}

TEST_F(SignalTest, AListenerIsItsOwnerAndFunction) {
    static int plainCalls = 0;
    void (*plain)() = [] { ++plainCalls; };
    // The second round adds nothing new except the last lambda. Its captured i differs, so it
    // counts as another listener, whereas the "!" lambda captures the same this and is a
    // duplicate.
    for (int i = 0; i < 2; ++i) {
        signal.add(a, &Listener::onValue);
        signal.add(b, &Listener::onValue);
        signal.add(plain);
        signal.add(a, [this] { heard += "!"; });
        signal.add(a, [self = a.get(), i = int64_t{i}] { self->onValue(static_cast<int>(i)); });
    }
    signal.remove(b, &Listener::onValue);
    signal.dispatch(5);
    EXPECT_EQ(heard, "a5!a0a1");

    signal.remove(plain);
    signal.removeAll(a);
    EXPECT_EQ(signal.numListeners(), 0);
    EXPECT_EQ(plainCalls, 1);
}

TEST_F(SignalTest, AListenerWhoseOwnerDiesDuringADispatchIsNotCalled) {
    // The signal does not keep b alive, so this drops its last owner before b's turn comes.
    signal.add(a, [this] { b.reset(); });
    signal.add(b, &Listener::onValue);
    signal.dispatch(1);
    EXPECT_EQ(heard, "");
}

TEST_F(SignalTest, AListenerMayDestroyItsOwnerAndTheSignal) {
    auto doomed = std::make_unique<Signal<>>();
    // The dispatch keeps the owner alive until the call returns, so self is still valid after both
    // resets. It also goes on to b without the signal.
    doomed->addOnce(a, [&, self = a.get()] {
        a.reset();
        doomed.reset();
        self->onAnything();
    });
    doomed->add(b, &Listener::onAnything);
    doomed->dispatch();
    EXPECT_EQ(heard, "ab");
}

TEST_F(SignalTest, ADispatchWalksASnapshot) {
    signal.add(a, [this] {
        signal.removeAll();
        // Too late for dispatch 1, which still calls the removed b; dispatch 2 finds only this
        // one.
        signal.add(a, &Listener::onValue);
    });
    signal.add(b, &Listener::onValue);
    signal.dispatch(1);
    signal.dispatch(2);
    EXPECT_EQ(heard, "b1a2");
}

TEST_F(SignalTest, AOnceListenerRunsOnceEvenWhenDispatchesNest) {
    // A once listener is spent before it is called, or this would recurse without end. The inner
    // dispatch also uses up b, so the outer one skips it.
    signal.addOnce(a, [this] { signal.dispatch(2); });
    signal.addOnce(b, &Listener::onValue);
    signal.dispatch(1);
    EXPECT_EQ(heard, "b2");
    EXPECT_EQ(signal.numListeners(), 0);
}

TEST_F(SignalTest, SubscribingInAConstructorIsAProgrammingError) {
    struct Hasty : Object {
        explicit Hasty(Signal<int>& signal) {
            // No Ptr owns the object while its constructor runs, so there is no owner the signal
            // could watch.
            signal.add(this, [] {});
        }
    };
    EXPECT_THROW(make<Hasty>(signal), std::logic_error);
}

}  // namespace
}  // namespace test
