/*
 * Tests the models, the store that holds them and the queue that delays their signals. A test gets
 * its models from the store, changes them by field or by name, and reads the outcome from the
 * returned flag, the model's state or the signals it heard. Update signals wait until
 * releaseSignalDispatchQueue, whereas removals are heard directly. Store and queue are
 * process-wide instances that the fixture merely refers to.
 */
#include <gmock/gmock.h>

#include "Pets.h"
#include "kivsdk/Kiv.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/utils/ReflectionUtils.h"
#include "kivsdk/utils/signals/KivSignalQueue.h"
#include "support/Runtime.h"

namespace test {
namespace {

using State = KivModel::State;
using testing::ElementsAre;

class Models : public RuntimeTest {
protected:
    template <class T>
    Ptr<T> idle(const std::string& id) {
        // A model fresh from getOrAddModel is in the state Changed. This update settles it, so a
        // state seen later comes from the test's own changes.
        return store.updateModel(store.getOrAddModel<T>(id), true, false);
    }

    // The listeners are added in a different order from the one in which the store dispatches, so
    // the order in heard is the store's own.
    void noteSignalsOfPets() {
        note(store.added<Pet>(), "added");
        note(store.updated<Pet>(), "updated");
        note(store.removed<Pet>(), "removed");
        note(store.changed<Pet>(), "changed");
    }

    template <class T>
    void note(Signal<Ptr<T>>& signal, const std::string& name) {
        // The name is captured by value, since the parameter ends with this call while the
        // listener lives on.
        signal.add(unowned, [this, name](const Ptr<T>& model) { heard.push_back(name + " " + model->id()); });
    }

    Store& store = Store::instance();
    KivSignalQueue& queue = KivSignalQueue::instance();
    std::vector<std::string> heard;
};

TEST_F(Models, TheStateFollowsTheModelAndItsChildren) {
    const auto keeper = idle<Keeper>("ann");
    const auto pet = idle<Pet>("rex");
    EXPECT_TRUE(keeper->changeProperty(&Keeper::_favourite, pet));
    EXPECT_EQ(store.updateModel(keeper)->state(), State::Written);

    // Giving the same unchanged child again is no change, and it takes the keeper from Written
    // back to Idle.
    EXPECT_FALSE(keeper->changeProperty(&Keeper::_favourite, pet));
    EXPECT_EQ(keeper->state(), State::Idle);

    pet->changeProperty("_name", "Rex");
    // The pet is the same object, but it now has a change of its own. That counts as a change of
    // the keeper, marked SubChange instead of Changed.
    EXPECT_TRUE(keeper->changeProperty("_favourite", pet));
    EXPECT_EQ(keeper->state(), State::SubChange);

    keeper->changeProperty(&Keeper::_secret, "new");
    // This call alone would give SubChange, but it must not lower the Changed that the keeper's
    // own field has set.
    keeper->changeProperty(&Keeper::_favourite, pet);
    EXPECT_EQ(keeper->state(), State::Changed);
}

TEST_F(Models, AValueGivenByNameIsConvertedOrRefused) {
    const auto pet = idle<Pet>("rex");
    // The text converts to 4, which _legs holds by default, so nothing changes. The following
    // calls are refused: a text that is no number, an object for a text field, a model of the
    // wrong class and an unknown name.
    EXPECT_FALSE(pet->changeProperty("_legs", "4"));
    EXPECT_FALSE(pet->changeProperty("_legs", "hunter2"));
    EXPECT_FALSE(pet->changeProperty("_name", Json::object()));
    EXPECT_FALSE(pet->changeProperty("_keeper", pet));
    EXPECT_FALSE(pet->changeProperty("_wings", 2));
    EXPECT_EQ(pet->state(), State::Idle);
    EXPECT_TRUE(device->logged("changeProperty _wings"));
    // A refused value must not reach the log, as it could be confidential; the property name may.
    EXPECT_FALSE(device->logged("hunter2"));

    // A whole number becomes text without a decimal part, so 15.0 gives "15".
    EXPECT_TRUE(pet->changeProperty("_name", 15.0));
    EXPECT_EQ(pet->_name, "15");
}

TEST_F(Models, ListsKeepTheirOrderAndLoseElementsOnlyWhenAllowed) {
    const auto pet = idle<Pet>("rex");
    // The list is now c, a. Giving {"a"} without permission to remove keeps c, and {"a","c"} holds
    // the same elements in another order, so neither is a change. With permission, {"b","a"} drops
    // c, keeps a in its place and appends b, which gives a, b.
    pet->changeIterableProperty(&Pet::_tricks, {"c", "a"});
    EXPECT_FALSE(pet->changeIterableProperty(&Pet::_tricks, {"a"}));
    EXPECT_FALSE(pet->changeIterableProperty(&Pet::_tricks, {"a", "c"}, true));
    EXPECT_TRUE(pet->changeIterableProperty(&Pet::_tricks, {"b", "a"}, true));
    EXPECT_THAT(pet->_tricks, ElementsAre("a", "b"));

    const auto keeper = idle<Keeper>("ann");
    keeper->changeIterableProperty(&Keeper::_pets, {pet});
    store.updateModel(keeper, false, false);
    // The list itself is the same, so the call returns false, yet the state becomes SubChange
    // because the pet in it has changed. For a single child, changeProperty returns true in that
    // situation.
    EXPECT_FALSE(keeper->changeIterableProperty(&Keeper::_pets, {pet}));
    EXPECT_EQ(keeper->state(), State::SubChange);
}

TEST_F(Models, FreeDataIsMergedKeyByKey) {
    struct Case {
        const char *old, *incoming, *merged;
        bool changed;
    };
    // A zero deletes a key that exists, so "a":0 removes the 5, but a new key keeps its zero or
    // false. Null and empty text under new keys are ignored, and "1" equals 1. Lists merge by
    // position and take the incoming length: [1,2,3] with [0,5] gives [null,5]. Null over null
    // still reports a change, and text that is not JSON alters nothing.
    const Case cases[] = {
        {R"({"a":5,"b":{"c":1}})", R"({"a":0,"b":{"d":2}})", R"({"b":{"c":1,"d":2}})", true},
        {R"({"b":{"c":1}})", R"({"b":{}})", R"({"b":{"c":1}})", false},
        {R"({"a":1})", R"({"a":"1","n":null,"e":""})", R"({"a":1})", false},
        {R"({"a":1})", R"({"z":0,"f":false})", R"({"a":1,"z":0,"f":false})", true},
        {R"({"a":1})", R"({"a":{"b":2}})", R"({"a":{"b":2}})", true},
        {"[1,2,3]", "[0,5]", "[null,5]", true},
        {R"([{"x":1}])", R"([{"y":2},7])", R"([{"x":1,"y":2},7])", true},
        {"5", "7", "7", true},
        {"null", "null", "null", true},
        {R"({"a":1})", "null", "null", true},
        {R"({"a":1})", "not JSON", R"({"a":1})", false},
    };
    for (const Case& each : cases) {
        // These pets are made outside the store, so the cases can share an id without sharing
        // data.
        const auto pet = make<Pet>("rex");
        pet->_data = Json::parse(each.old);
        EXPECT_EQ(pet->changeDynamicProperty("_data", each.incoming), each.changed) << each.incoming;
        EXPECT_EQ(stringify(pet->_data), each.merged);
    }
}

TEST_F(Models, ReplacedKeysInheritNothingAndKeepTheirZeros) {
    const auto pet = make<Pet>("rex");
    // While _data is null, a missing entry converts to 0. Once _data is an object, a missing key
    // converts to NaN, as "level" shows below.
    EXPECT_EQ(toNumber(pet->getData("luck")), 0);
    pet->replaceDataKeys(Json::parse(R"({"luck":9,"meta":1,"friends":[{"id":1,"hidden":true},{"id":2}]})"));

    // The named keys are replaced whole instead of merged. So "luck" keeps its 0, the friend now
    // in first place does not inherit "hidden" from the one before it, and "meta", which is not
    // named, stays.
    EXPECT_TRUE(pet->replaceDataKeys(Json::parse(R"({"luck":0,"friends":[{"id":2},{"id":1,"hidden":true}]})")));

    EXPECT_EQ(stringify(pet->_data), R"({"luck":0,"meta":1,"friends":[{"id":2},{"id":1,"hidden":true}]})");
    EXPECT_FALSE(pet->replaceDataKeys({{"luck", 0}}));
    EXPECT_TRUE(std::isnan(toNumber(pet->getData("level"))));
    // As JSON text too; a key that was missing is a change even when its value is null.
    EXPECT_TRUE(pet->replaceDataKeys(R"({"luck":0,"level":null})"));
    EXPECT_FALSE(pet->replaceDataKeys(R"({"level":null})"));
}

TEST_F(Models, ACustomEntryWritesOnlyFreeData) {
    const auto keeper = idle<Keeper>("ann");
    // The entry's id and secret are ignored, and only its data is merged. The log names the
    // refused field with its underscore, though the entry's key has none.
    keeper->mergeCustomEntry({{"id", "5"}, {"secret", "7"}, {"data", {{"a", 1}}}});
    EXPECT_EQ(keeper->id(), "ann");
    EXPECT_EQ(keeper->_secret, "");
    EXPECT_EQ(keeper->getData("a"), 1);
    EXPECT_TRUE(device->logged("_secret"));
}

TEST_F(Models, UpdatesAreAnnouncedOnceAtTheReleaseAndRemovalsAtOnce) {
    const auto pet = store.getOrAddModel<Pet>("rex");
    EXPECT_EQ(pet->state(), State::Changed);
    note(pet->updated(), "own update");
    note(pet->removed(), "own removal");
    store.updateModel(pet);
    // A Parrot is also a Pet, but the signals go by exact class, so the Pet listeners hear nothing
    // of polly.
    store.getOrAddModel<Parrot>("polly");
    noteSignalsOfPets();
    EXPECT_THAT(heard, ElementsAre());

    // The listeners were added after the update, yet they hear it, because dispatching starts
    // here. Creation and update together are announced once for each signal.
    queue.releaseSignalDispatchQueue();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("added rex", "changed rex", "updated rex", "own update rex"));

    store.updateModel(pet, true);
    EXPECT_EQ(pet->remove(), pet);
    // The model has already left the store, so a second removal returns null and announces
    // nothing.
    EXPECT_EQ(pet->remove(), nullptr);
    EXPECT_THAT(heard, ElementsAre("own removal rex", "removed rex", "changed rex"));
}

TEST_F(Models, WhatAListenerQueuesWaitsForTheNextRelease) {
    int framed = 0;
    Signal<> valueless;
    // The listener adds a model while the queue is being released. The signals of that model wait
    // for the next release, which keeps one release from growing as it runs.
    valueless.add(unowned, [&] { store.getOrAddModel<Pet>("late"); });
    queue.preQueue.add(unowned, [&](const KivSignalQueue::Classes& classes) { framed += std::ssize(classes); });
    noteSignalsOfPets();
    // The return value tells whether the signal was in the queue already: false the first time,
    // true the second.
    EXPECT_FALSE(queue.queueSignalWithValue(valueless));
    EXPECT_TRUE(queue.queueSignalWithValue(valueless));

    queue.releaseSignalDispatchQueue();
    EXPECT_THAT(heard, ElementsAre());
    // The first release held no model signals, so preQueue reported no classes; the second reports
    // one, Pet.
    EXPECT_EQ(framed, 0);

    queue.releaseSignalDispatchQueue();
    EXPECT_THAT(heard, ElementsAre("added late", "changed late"));
    EXPECT_EQ(framed, 1);
}

TEST_F(Models, AreFoundByExactClassIdAndFields) {
    const auto keeper = idle<Keeper>("ann");
    const auto rex = idle<Pet>("rex");
    const auto tom = idle<Pet>("tom");
    idle<Parrot>("polly");
    rex->changeProperty(&Pet::_keeper, keeper);
    // Changing the id also files the model under the new one, so the old id finds nothing.
    tom->changeProperty("_id", "thomas");

    EXPECT_EQ(store.getModel<Pet>("polly"), nullptr);
    EXPECT_EQ(store.getModel<Pet>("tom"), nullptr);
    EXPECT_EQ(store.getModel<Pet>("thomas"), tom);
    // The text "4" matches the number 4. Polly has four legs as well but is missing here, because
    // the search takes the exact class.
    EXPECT_THAT(store.getModelsOfType<Pet>("_legs", "4"), ElementsAre(rex, tom));
    // Every given field must match: tom has four legs but no keeper.
    EXPECT_THAT(store.getModelsWithProperties<Pet>({{"_legs", 4}, {"_keeper", keeper}}), ElementsAre(rex));
}

TEST_F(Models, ReconcilingRemovesWhatAnAnswerDidNotName) {
    const auto a = idle<Pet>("a");
    const auto b = idle<Pet>("b");
    idle<Pet>("c");
    // Flagging marks the pets present, an update clears the mark, and takeOut removes those still
    // marked, here c. The three steps must come in this order.
    store.flagGarbage<Pet>();
    // The record under "a" has no id, so its key has to serve as one. The record under "x" keeps
    // its own id "b", and "junk" is skipped because it is no object.
    const Json answer = Json::parse(R"({"pets":{"a":{},"x":{"id":"b"},"junk":3}})");
    Store::processMultipleModelsWithData(answer, "pets", [&](const Json& record) {
        return store.updateModel(store.getModel<Pet>(toText(record["id"])));
    });
    store.takeOut<Pet>();
    EXPECT_THAT(store.getModelsOfType<Pet>(), ElementsAre(a, b));

    store.sync<Pet>({b});
    EXPECT_THAT(store.getModelsOfType<Pet>(), ElementsAre(b));
}

TEST_F(Models, ReflectionCopesWithModelsThatReferToEachOther) {
    const auto keeper = make<Keeper>("ann");
    const auto pet = Kiv::createUnmanagedModel<Pet>({{"id", "rex"}, {"_name", "Rex"}, {"wings", 2}});
    EXPECT_TRUE(device->logged("property wings is not accessible or does not exist"));
    keeper->_secret = "hunter2";
    keeper->_favourite = pet;
    // This closes a circle. The way back is a weak reference, so the two models do not keep each
    // other alive.
    pet->_keeper = keeper;

    const Json plain = ReflectionUtils::toDynamic(*keeper);
    EXPECT_EQ(plain["_favourite"]["_name"], "Rex");
    // The way back is written as a mere id, which ends the descent into the circle.
    EXPECT_EQ(plain["_favourite"]["_keeper"], "ann");
    const std::string dump = ReflectionUtils::objString(*keeper);
    EXPECT_THAT(dump, testing::HasSubstr("    _favourite (kivsdk::Pet) : {\n        _data (Data) : \n"));
    // The field _secret is registered as sealed, so its value must not appear in the dump.
    EXPECT_THAT(dump, Not(testing::HasSubstr("hunter2")));

    const auto twin = make<Keeper>("bob");
    twin->_favourite = make<Pet>("tom");
    // The target comes first. The copy goes into the child that twin already has: tom keeps its id
    // and takes the name Rex, instead of being replaced by the other pet.
    ReflectionUtils::valueCopy(*twin, *keeper);
    EXPECT_EQ(twin->_secret, "hunter2");
    EXPECT_EQ(twin->_favourite->id(), "tom");
    EXPECT_EQ(twin->_favourite->_name, "Rex");
}

}  // namespace
}  // namespace test
