#pragma once

#include <array>
#include <map>

#include "kivsdk/core/KivModel.h"
#include "kivsdk/utils/func/Future.h"

namespace kivsdk {

// The home of every SDK model, by exact class and id: a `KivMe` is not found as a `KivUser`. Additions and updates
// are announced through the `KivSignalQueue`, removals at once; the local database follows both.
//
// Where an operation takes a property, only the models whose field of that name loosely equals the value (plain
// data or a model) are concerned; without one, all of the class are.
class Store {
public:
    using Models = std::vector<Ptr<KivModel>>;
    using Properties = std::vector<std::pair<std::string, FieldValue>>;

    static Store& instance();

    template <class T>
    Signal<Ptr<T>>& added() {
        return typedSignal<T>(Added);
    }
    template <class T>
    Signal<Ptr<T>>& updated() {
        return typedSignal<T>(Updated);
    }
    template <class T>
    Signal<Ptr<T>>& removed() {
        return typedSignal<T>(Removed);
    }
    // Follows each of the other three.
    template <class T>
    Signal<Ptr<T>>& changed() {
        return typedSignal<T>(Changed);
    }

    Ptr<KivModel> getModel(const ModelType& type, const std::string& id) const;
    template <class T>
    Ptr<T> getModel(const std::string& id) const {
        return std::static_pointer_cast<T>(getModel(typeOf<T>(), id));
    }
    // The stored model; when there is none, a new one that has been through `updateModel` once.
    Ptr<KivModel> getOrAddModel(const ModelType& type, const std::string& id);
    template <class T>
    Ptr<T> getOrAddModel(const std::string& id) {
        return std::static_pointer_cast<T>(getOrAddModel(typeOf<T>(), id));
    }
    // In the order of their ids.
    template <class T>
    std::vector<Ptr<T>> getModelsOfType(const std::string& propName = {}, const FieldValue& propVal = {}) const {
        return typedModels<T>(matching(typeOf<T>(), filter(propName, propVal)));
    }
    template <class T>
    std::vector<Ptr<T>> getModelsWithProperties(const Properties& properties) const {
        return typedModels<T>(matching(typeOf<T>(), properties));
    }

    // Stores and announces a model that has changed. A model new to the store is only announced: it is written at
    // its second update. `dispatchNow` releases the signal queue.
    template <class T>
    Ptr<T> updateModel(Ptr<T> model, bool dispatchNow = false, bool write = true) {
        update(model, dispatchNow, write);
        return model;
    }

    // Each answers the removed model, or null when none was stored.
    Ptr<KivModel> removeModelById(const ModelType& type, const std::string& id);
    template <class T>
    Ptr<T> removeModelById(const std::string& id) {
        return std::static_pointer_cast<T>(removeModelById(typeOf<T>(), id));
    }
    Ptr<KivModel> removeModel(const Ptr<KivModel>& model);
    // Moves a stored model to the id that it is about to take.
    void changeID(const std::string& newID, const Ptr<KivModel>& model);
    // Forgets every model without a signal. The signals keep their listeners.
    void purgeStore();

    // Reconciling a list with an answer: flag, update the models that the answer names, take out the rest.
    template <class T>
    void flagGarbage(const std::string& propName = {}, const FieldValue& propVal = {}) {
        flagGarbage(matching(typeOf<T>(), filter(propName, propVal)));
    }
    template <class T>
    void takeOut(const std::string& propName = {}, const FieldValue& propVal = {}) {
        takeOut(matching(typeOf<T>(), filter(propName, propVal)));
    }
    // Removes the models that are not in `keep`.
    template <class T>
    void sync(const std::vector<Ptr<T>>& keep, const std::string& propName = {}, const FieldValue& propVal = {}) {
        removeAllBut({keep.begin(), keep.end()}, matching(typeOf<T>(), filter(propName, propVal)));
    }

    // Custom models: free data that the app's own server keeps for a model, under `fieldName`.

    // Succeeds with the models in the order of the ids, adding those that the store lacks.
    template <class T>
    Future<std::vector<Ptr<T>>> getCustomModels(const std::vector<std::string>& ids, const std::string& fieldName,
                                                bool dispatchSignals = true) {
        return fetchCustomModels(typeOf<T>(), ids, fieldName, dispatchSignals).map(typedModels<T>);
    }
    // A delegate gets the whole answer in place of the model.
    template <class T>
    Future<Ptr<T>> setCustomModel(const Ptr<T>& model, const Json& data, const std::string& fieldName,
                                  Callback<Json> delegate = {}) {
        return sendCustomModel(model, data, fieldName, std::move(delegate)).map(unowned, [model] { return model; });
    }
    // The body of the request that `setCustomModel` sends.
    static Json customModelUpdate(const KivModel& model, const Json& data, const std::string& fieldName);

    // Passes each record of the map `data[groupName]` to `processor`, with its key as "id" when it has none.
    // Answers the models that the processor gave.
    template <class F>
    static auto processMultipleModelsWithData(const Json& data, std::string_view groupName, F processor) {
        std::vector<std::invoke_result_t<F&, const Json&>> models;
        for (const Json& record : recordsWithIds(member(data, groupName))) {
            if (auto model = processor(record)) models.push_back(std::move(model));
        }
        return models;
    }
    // Calls `processor(key, entry)` for each entry of `data[fieldName]`. None when there is no such field.
    template <class F>
    static auto processModelsDictionaryWithData(const Json& data, std::string_view fieldName, F processor) {
        std::optional<std::vector<std::invoke_result_t<F&, const std::string&, const Json&>>> models;
        if (!hasMember(data, fieldName)) return models;
        models.emplace();
        for (const auto& entry : asObject(member(data, fieldName)).items()) {
            if (auto model = processor(entry.key(), entry.value())) models->push_back(std::move(model));
        }
        return models;
    }

    // Writes the ids of the stored models to the debug output.
    void logStore() const;

    // Dispatched by the client service just before it takes out the models that are still flagged.
    Signal<> willTakeOut;

private:
    enum Change { Added, Updated, Removed, Changed, CHANGE_COUNT };

    Store() = default;

    // Throws for a class that merely inherits a `MODEL_TYPE`. Naming it makes the linker keep the file that
    // registers the class.
    template <class T>
    static const ModelType& typeOf() {
        ModelType::forClass(typeid(T));
        return T::MODEL_TYPE;
    }
    template <class T>
    Signal<Ptr<T>>& typedSignal(Change change) {
        return static_cast<Signal<Ptr<T>>&>(signal(typeOf<T>(), change));
    }
    template <class T>
    static std::vector<Ptr<T>> typedModels(const Models& models) {
        std::vector<Ptr<T>> typed;
        for (const auto& model : models) typed.push_back(std::static_pointer_cast<T>(model));
        return typed;
    }

    SignalBase& signal(const ModelType& type, Change change);
    void queueSignal(Change change, const Ptr<KivModel>& model);
    void update(const Ptr<KivModel>& model, bool dispatchNow, bool write);
    void announceUpdate(const Ptr<KivModel>& model, bool write);

    static Properties filter(const std::string& propName, const FieldValue& propVal);
    Models matching(const ModelType& type, const Properties& properties) const;
    static void flagGarbage(const Models& candidates);
    void takeOut(const Models& candidates);
    void removeAllBut(const Models& keep, const Models& candidates);
    void removeIfStillStored(const Ptr<KivModel>& model);

    Future<Models> fetchCustomModels(const ModelType& type, const std::vector<std::string>& ids,
                                     const std::string& fieldName, bool dispatchSignals);
    Future<> sendCustomModel(const Ptr<KivModel>& model, const Json& data, const std::string& fieldName,
                             Callback<Json> delegate);
    static std::vector<Json> recordsWithIds(const Json& map);

    std::map<const ModelType*, std::array<Ptr<SignalBase>, CHANGE_COUNT>> signals;
    std::map<const ModelType*, std::map<std::string, Ptr<KivModel>>> models;
};

}  // namespace kivsdk
