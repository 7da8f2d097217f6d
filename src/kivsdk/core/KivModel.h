#pragma once

#include <algorithm>
#include <set>

#include "kivsdk/core/ModelType.h"

namespace kivsdk {

// The base of every SDK model: an id, free custom data, and a state that tells the store whether the model must be
// announced and written. Services change a model only through the change operations, then hand it to
// `Store::updateModel`. Members that begin with an underscore are for the SDK alone; the game uses accessors.
//
// Every class that goes into the store declares a `MODEL_TYPE`, and lists there the fields that are stored:
//
//     class KivPet : public KivModel {
//     public:
//         using KivModel::KivModel;
//         static const ModelType MODEL_TYPE;
//
//         std::string _name, _secret;
//         Ptr<KivApp> _app;
//         Weak<KivUser> _owner;  // A link back is weak, or the two would keep each other alive.
//     };
//
//     // In the source file, where the referenced classes are complete. A derived class: `of<KivDog, KivPet>`.
//     const ModelType KivPet::MODEL_TYPE = ModelType::of<KivPet>("KivPet", {
//         {"_name", &KivPet::_name},
//         {"_secret", &KivPet::_secret, ModelField::Storage::Sealed},
//         {"_app", &KivPet::_app},
//         {"_owner", &KivPet::_owner},
//     });
//
//     pet->changeProperty(&KivPet::_owner, user);
//     pet->changeProperty("_name", member(record, "name"));
class KivModel : public Object {
public:
    enum class State {
        Idle,
        SubChange,  // A model that it refers to has changed.
        Changed,
        Written,
    };
    static const ModelType MODEL_TYPE;

    // An empty id is none.
    explicit KivModel(std::string id = {}) : _id(std::move(id)) {}

    const std::string& id() const { return _id; }
    State state() const { return _state; }
    // The description of this model's exact class.
    const ModelType& modelType() const { return ModelType::forClass(typeid(*this)); }

    // Queued when the store updates this model, which it already held.
    Signal<Ptr<KivModel>>& updated();
    // Dispatched at once when the store removes it.
    Signal<Ptr<KivModel>>& removed();
    void dispatchUpdated();
    void dispatchRemoved();

    // A key of the custom data: `absent()` when it lacks the key, null when there is no custom data.
    const Json& getData(std::string_view key) const;

    // Takes the model out of the store and the database. Answers it, or null when it was not stored.
    virtual Ptr<KivModel> remove();
    // The listed fields that this model does not write to the database.
    virtual std::set<std::string> doNotParse() const { return {}; }
    // Whether the custom data is a text that must come back from the database unparsed.
    virtual bool dataIsPlainText() const { return false; }

    // The change operations. Each answers whether the model changed.

    // Assigns a value. An equal value that is a model which is not idle counts as a sub-change, and answers true.
    template <class C, class V>
    bool changeProperty(V C::*field, const std::type_identity_t<V>& value) {
        V& current = dynamic_cast<C&>(*this).*field;
        const bool differs = !(plain(current) == plain(value));
        const bool childChanged = isBusy(plain(value));
        if (differs) current = value;
        return noteChange(differs, childChanged) || childChanged;
    }
    // The same by name, converting the value to the field's type. "_id" also moves the model in the store. An
    // unknown field or a value that does not fit is logged, and answers false.
    bool changeProperty(std::string_view name, const FieldValue& value);

    // Appends the elements that the list lacks; with `allowDelete`, first removes those that `newData` lacks.
    template <class C, class E, class N = E>
    bool changeIterableProperty(std::vector<E> C::*field, std::vector<N> newData, bool allowDelete = false) {
        std::vector<E>& list = dynamic_cast<C&>(*this).*field;
        const auto holds = [](const auto& all, const auto& one) {
            return std::any_of(all.begin(), all.end(), [&](const auto& other) { return plain(other) == plain(one); });
        };
        bool changed = allowDelete && std::erase_if(list, [&](const E& old) { return !holds(newData, old); }) > 0;
        bool childChanged = false;
        for (const N& element : newData) {
            if (holds(list, element)) {
                childChanged |= isBusy(plain(element));
            } else {
                list.push_back(element);
                changed = true;
            }
        }
        return noteChange(changed, childChanged);
    }

    // Deep-merges free data, given as a value or as JSON text, into a `Json` field. Objects and arrays are merged
    // key by key, and a key whose new value is falsy loses a truthy old one.
    bool changeDynamicProperty(std::string_view name, const Json& newData);
    // Each top-level key of `newData` replaces that of the custom data whole.
    bool replaceDataKeys(const Json& newData);
    // Takes the entry that the app's server keeps for this model: a key k goes into the free-data field "_" + k.
    // Other keys are logged and skipped.
    bool mergeCustomEntry(const Json& entry);

    // The custom data, as the server keeps it.
    Json _data;

protected:
    // How the "data" of the app's server enters the custom data: by `changeDynamicProperty`, unless overridden.
    virtual bool mergeCustomData(const Json& newData);
    // For a change to something that is not a listed field.
    void markChanged() { noteChange(true); }

private:
    friend class Store;

    template <class V>
    static const V& plain(const V& value) {
        return value;
    }
    template <class M>
    static Ptr<M> plain(const Weak<M>& link) {
        return link.lock();
    }
    template <class V>
    static bool isBusy(const V&) {
        return false;
    }
    template <class M>
    static bool isBusy(const Ptr<M>& child) {
        return child && static_cast<const KivModel&>(*child).state() != State::Idle;
    }

    // Moves the state at the end of a change operation, and answers `changed`.
    bool noteChange(bool changed, bool childChanged = false);
    bool changeId(const std::string& newId);

    std::string _id;
    bool _isGarbage = false;
    State _state = State::Changed;
    std::unique_ptr<Signal<Ptr<KivModel>>> _updated;
    std::unique_ptr<Signal<Ptr<KivModel>>> _removed;
};

}  // namespace kivsdk
