#pragma once

#include <algorithm>

#include "kivsdk/core/KivModel.h"

namespace kivsdk {

// What the services share in turning the records of an answer into models, and in looking through models.
namespace records {

struct KeyToField {
    std::string_view key;
    std::string_view field;
};

// The record's own id key, else its "id"; empty when it has neither.
std::string idOf(const Json& record, std::string_view idKey);
// Changes one field for each key that the record has, in the order given.
void copyKeys(KivModel& model, const Json& record, std::initializer_list<KeyToField> keys);
// The elements of an array, as texts.
std::vector<std::string> textsOf(const Json& list);
// An empty text as null, which a request leaves out.
Json unlessEmpty(const std::string& text);
// Whether the store still holds this very model. A deletion may overtake the answer to a request about it.
bool isStored(const KivModel& model);
// Announces a change at once, unless that would bring a removed model back.
void updateIfStored(const Ptr<KivModel>& model);

template <class T, class Test>
std::vector<Ptr<T>> where(std::vector<Ptr<T>> models, Test test) {
    std::erase_if(models, [&](const Ptr<T>& model) { return !std::invoke(test, *model); });
    return models;
}

template <class T>
Ptr<T> firstOf(const std::vector<Ptr<T>>& models) {
    return models.empty() ? nullptr : models.front();
}

template <class T>
bool contains(const std::vector<T>& list, const std::type_identity_t<T>& element) {
    return std::find(list.begin(), list.end(), element) != list.end();
}

// Gives `held` the elements of `wanted`: those that stay keep their places, and new ones go to the end. Answers whether
// anything changed.
template <class T>
bool reconcile(std::vector<T>& held, const std::vector<T>& wanted) {
    bool changed = std::erase_if(held, [&](const T& old) { return !contains(wanted, old); }) > 0;
    for (const T& element : wanted) {
        if (contains(held, element)) continue;
        held.push_back(element);
        changed = true;
    }
    return changed;
}

}  // namespace records

}  // namespace kivsdk
