#pragma once

#include <functional>
#include <vector>

#include "kivsdk/Prelude.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"

namespace kivsdk {

class KivModel;

// What a field holds, whatever its type: plain data, or the models that it refers to.
struct FieldValue {
    FieldValue() = default;
    template <class T>
    requires std::is_constructible_v<Json, const T&> FieldValue(const T& value) : data(Json(value)) {}
    template <class M>
    FieldValue(const Ptr<M>& model) {
        if (model) models.push_back(model);
    }

    // Plain data by loose equality, models by identity.
    bool looselyEquals(const FieldValue& other) const;

    Json data;
    std::vector<Ptr<KivModel>> models;
};

// One field of a model class, for those who address it by name: the database, the store's filters and the change
// operations. The type of the member gives the kind.
class ModelField {
public:
    enum class Kind {
        Boolean,        // bool
        Number,         // double, int, int64_t
        Text,           // std::string, std::optional<std::string>
        Data,           // Json: free data
        TextList,       // std::vector<std::string>
        Reference,      // Ptr<M>; Weak<M> for a link back or up
        ReferenceList,  // std::vector of either
    };
    enum class Storage {
        Plain,
        Sealed,  // A secret text: it reaches the database only through the host's key store.
    };

    template <class C, class V>
    ModelField(std::string name, V C::*member, Storage storage = Storage::Plain)
        : name(std::move(name)),
          kind(kindOf(static_cast<V*>(nullptr))),
          storage(storage),
          read([member](const KivModel& model) { return valueOf(static_cast<const C&>(model).*member); }),
          write([member](KivModel& model, const FieldValue& value) {
              return assign(static_cast<C&>(model).*member, value);
          }) {}

    bool holdsModels() const { return kind == Kind::Reference || kind == Kind::ReferenceList; }

    std::string name;
    Kind kind;
    Storage storage;
    std::function<FieldValue(const KivModel&)> read;
    // Converts the value to the field's type. False, with the field unchanged, when that cannot be done.
    std::function<bool(KivModel&, const FieldValue&)> write;

private:
    static Kind kindOf(bool*) { return Kind::Boolean; }
    static Kind kindOf(double*) { return Kind::Number; }
    static Kind kindOf(int*) { return Kind::Number; }
    static Kind kindOf(int64_t*) { return Kind::Number; }
    static Kind kindOf(std::string*) { return Kind::Text; }
    static Kind kindOf(std::optional<std::string>*) { return Kind::Text; }
    static Kind kindOf(Json*) { return Kind::Data; }
    static Kind kindOf(std::vector<std::string>*) { return Kind::TextList; }
    template <class Link>
    static Kind kindOf(std::vector<Link>*) {
        return Kind::ReferenceList;
    }
    template <class Link>
    requires requires { typename Link::element_type; }
    static Kind kindOf(Link*) { return Kind::Reference; }

    template <class V>
    static FieldValue valueOf(const V& value) {
        return value;
    }
    static FieldValue valueOf(const std::optional<std::string>& text) { return orNull(text); }
    static FieldValue valueOf(const std::vector<std::string>& texts) { return texts; }
    template <class M>
    static FieldValue valueOf(const Weak<M>& link) {
        return link.lock();
    }
    template <class Link>
    static FieldValue valueOf(const std::vector<Link>& links) {
        FieldValue all;
        for (const Link& link : links) {
            for (auto& model : valueOf(link).models) all.models.push_back(std::move(model));
        }
        return all;
    }

    static bool assign(bool& field, const FieldValue& value);
    static bool assign(double& field, const FieldValue& value);
    static bool assign(int& field, const FieldValue& value);
    static bool assign(int64_t& field, const FieldValue& value);
    static bool assign(std::string& field, const FieldValue& value);
    static bool assign(std::optional<std::string>& field, const FieldValue& value);
    static bool assign(Json& field, const FieldValue& value);
    static bool assign(std::vector<std::string>& field, const FieldValue& value);
    template <class Link>
    static bool assign(std::vector<Link>& field, const FieldValue& value) {
        if (!value.data.is_null()) return false;
        std::vector<Link> links;
        for (const auto& model : value.models) {
            const auto typed = std::dynamic_pointer_cast<typename Link::element_type>(model);
            if (!typed) return false;
            links.push_back(typed);
        }
        field = std::move(links);
        return true;
    }
    template <class Link>
    requires requires { typename Link::element_type; }
    static bool assign(Link& field, const FieldValue& value) {
        std::vector<Link> links;
        if (!assign(links, value)) return false;
        field = links.empty() ? Link() : links.front();
        return true;
    }
};

}  // namespace kivsdk
