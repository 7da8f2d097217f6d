/*
 * Merges one JSON tree into another by walking both together. `merge` compares two values and
 * tells its caller what to do with the slot, because it cannot erase a key or element from the
 * parent itself. `mergeMembers` and `mergeElements` carry out that answer for each child and
 * report upward whether anything changed.
 */
#include "kivsdk/core/DataMerge.h"

#include "kivsdk/utils/ReflectionUtils.h"

namespace kivsdk {
namespace {

enum class Outcome { None, Replace, Delete, Merged };

Outcome merge(Json& old, const Json& incoming);

bool isEmpty(const Json& value) {
    // Of the numbers only NaN is empty, so 0 is a real value. The library's `empty()` is false for
    // every string, hence the separate test for "".
    if (value.is_number()) return std::isnan(toNumber(value));
    return value.empty() || value == "";
}

bool mergeMembers(Json& old, const Json& incoming) {
    bool changed = false;
    for (const auto& [key, value] : incoming.items()) {
        Json missing;
        const auto found = old.find(key);
        // A key that `old` lacks is compared as null. With {"a": 1, "b": 2} and an incoming {"a":
        // 0, "c": 3}, "a" is erased, "b" stays and "c" is added.
        const Outcome outcome = merge(found == old.end() ? missing : *found, value);
        if (outcome == Outcome::Replace) old[key] = value;
        if (outcome == Outcome::Delete) old.erase(key);
        changed |= outcome != Outcome::None;
    }
    return changed;
}

bool mergeElements(Json& old, const Json& incoming) {
    bool changed = old.size() > incoming.size();
    if (changed) old.get_ref<Json::array_t&>().resize(incoming.size());
    for (size_t index = 0; index < incoming.size(); ++index) {
        Json missing;
        const Outcome outcome = merge(index < old.size() ? old[index] : missing, incoming[index]);
        // Writing past the end fills the gap with nulls: [1] merged with [1, null, 5] skips index
        // 1, then index 2 makes it [1, null, 5].
        if (outcome == Outcome::Replace) old[index] = incoming[index];
        // Erasing would shift the later elements away from their indexes, so the slot becomes
        // null.
        if (outcome == Outcome::Delete) old[index] = nullptr;
        changed |= outcome != Outcome::None;
    }
    return changed;
}

Outcome merge(Json& old, const Json& incoming) {
    if (truthy(old) != truthy(incoming)) return truthy(incoming) ? Outcome::Replace : Outcome::Delete;
    if (old.is_structured() && old.type() == incoming.type()) {
        const bool changed = old.is_object() ? mergeMembers(old, incoming) : mergeElements(old, incoming);
        return changed ? Outcome::Merged : Outcome::None;
    }
    return isEmpty(incoming) || ReflectionUtils::looselyEqual(old, incoming) ? Outcome::None : Outcome::Replace;
}

}  // namespace

bool mergeData(Json& current, const Json& incoming) {
    // The root has no parent to be deleted from, so a falsy value on either side means plain
    // assignment, and `merge` cannot answer `Delete` here.
    const Outcome outcome = truthy(current) && truthy(incoming) ? merge(current, incoming) : Outcome::Replace;
    if (outcome == Outcome::Replace) current = incoming;
    return outcome != Outcome::None;
}

}  // namespace kivsdk
