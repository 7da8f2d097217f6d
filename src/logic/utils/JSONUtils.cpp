/*
 * Copies a JSON value without its empty members, then turns the copy into text.
 */
#include "logic/utils/JSONUtils.h"

namespace logic {

namespace {

Json trimmed(const Json& value) {
    if (!value.is_structured()) return value;
    Json kept(value.type());
    for (const auto& [key, entry] : value.items()) {
        if (value.is_array()) {
            // List entries stay even when empty, so positions keep their meaning.
            kept.push_back(trimmed(entry));
        } else if (truthy(entry) && !(entry.is_array() && entry.empty())) {
            // Judged before trimming: {"a":{"b":0}} becomes {"a":{}}.
            kept[key] = trimmed(entry);
        }
    }
    return kept;
}

}  // namespace

std::string JSONUtils::stringifyTrimmed(const Json& value) {
    return stringify(trimmed(value));
}

}  // namespace logic
