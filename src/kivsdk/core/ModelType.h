#pragma once

#include <typeindex>

#include "kivsdk/core/ModelField.h"
#include "platform/core/Signal.h"

namespace kivsdk {

// The run-time description of a model class: its name, its base and its stored fields. Defining one registers the
// class; KivModel.h shows how.
class ModelType {
public:
    // `fields` are the class's own. A table override holds for the derived classes too.
    template <class T, class Base = KivModel>
    static ModelType of(std::string name, std::vector<ModelField> fields = {}, std::string tableOverride = {}) {
        static_assert(std::is_base_of_v<Base, T>);
        return ModelType(typeid(T), std::is_same_v<T, Base> ? nullptr : &Base::MODEL_TYPE, std::move(name),
                         std::move(fields), std::move(tableOverride), {&makeModel<T>, &makeSignal<T>, &dispatch<T>});
    }
    ModelType(const ModelType&) = delete;

    // Throws for a class that is not registered.
    static const ModelType& forClass(std::type_index type);
    // Null when no class has that qualified name.
    static const ModelType* named(std::string_view qualifiedName);
    // Whether the models of some class are stored in that table.
    static bool isKnownTable(std::string_view table);

    // "kivsdk::KivApp"
    const std::string& qualifiedName() const { return _qualifiedName; }
    // "table_KivApp", unless it is overridden.
    std::string tableName() const;
    // Whether this is `other` or derives from it.
    bool isA(const ModelType& other) const;
    // Those of the bases first.
    const std::vector<const ModelField*>& fields() const;
    // Null when there is none of that name.
    const ModelField* field(std::string_view name) const;

    // A model that is not in the store. Null for a class that cannot be made from an id.
    Ptr<KivModel> create(const std::string& id) const { return typed.makeModel(id); }
    // A `Signal<Ptr<T>>` for this class T, and the way to dispatch one.
    Ptr<SignalBase> createSignal() const { return typed.makeSignal(); }
    void dispatchTo(const SignalBase& signal, const Ptr<KivModel>& model) const { typed.dispatch(signal, model); }

private:
    struct TypedOperations {
        Ptr<KivModel> (*makeModel)(const std::string& id);
        Ptr<SignalBase> (*makeSignal)();
        void (*dispatch)(const SignalBase& signal, const Ptr<KivModel>& model);
    };

    ModelType(std::type_index type, const ModelType* base, std::string name, std::vector<ModelField> fields,
              std::string tableOverride, TypedOperations typed);

    template <class T>
    static Ptr<KivModel> makeModel([[maybe_unused]] const std::string& id) {
        if constexpr (std::is_constructible_v<T, std::string>) return make<T>(id);
        return nullptr;
    }
    template <class T>
    static Ptr<SignalBase> makeSignal() {
        return std::make_shared<Signal<Ptr<T>>>();
    }
    template <class T>
    static void dispatch(const SignalBase& signal, const Ptr<KivModel>& model) {
        static_cast<const Signal<Ptr<T>>&>(signal).dispatch(std::static_pointer_cast<T>(model));
    }

    const ModelType* base;
    std::string name;
    std::string _qualifiedName;
    std::vector<ModelField> ownFields;
    std::string tableOverride;
    TypedOperations typed;
    // Filled on first use, when the descriptions of the bases are sure to exist.
    mutable std::vector<const ModelField*> allFields;
};

}  // namespace kivsdk
