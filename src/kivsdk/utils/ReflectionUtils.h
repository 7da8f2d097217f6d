#pragma once

#include "kivsdk/core/KivModel.h"

namespace kivsdk {

// Operations on values and models that need no knowledge of their class.
struct ReflectionUtils {
    // {"name": the qualified name, "variable": [{"name", "type"}, ...]}
    static Json getTypeJsonForObject(const KivModel& model);
    // Null when no class has that qualified name.
    static const ModelType* getClassFromString(std::string_view typeName) { return ModelType::named(typeName); }
    static const ModelType* getClassFromObj(const KivModel& model) { return &model.modelType(); }
    static bool isClassOfType(const ModelType* sub, const ModelType* parent);

    // Equality with conversion: 1 equals "1" and true, null equals an absent value.
    static bool looselyEqual(const Json& a, const Json& b);
    // Deep and loose, and one-sided: keys that only `b` holds are not looked at.
    static bool valueCompare(const Json& a, const Json& b);
    // Assigns the fields of `from` to those of `to`. A referenced model that `to` already has is updated in place.
    static void valueCopy(KivModel& to, const KivModel& from);
    // The fields as plain data. A model that is met again inside itself is given as its id.
    static Json toDynamic(const KivModel& from);
    // An indented dump of the fields.
    static std::string objString(const KivModel& model, const std::string& name = {}, int depth = 0);

    // Inserts into a list that ascends by `key`, unless that key is already present.
    template <class T, class Key>
    static void binaryInsert(const T& item, std::vector<T>& container, Key key) {
        const auto value = std::invoke(key, item);
        const auto place = std::ranges::lower_bound(container, value, {}, key);
        if (place == container.end() || value < std::invoke(key, *place)) container.insert(place, item);
    }
};

}  // namespace kivsdk
