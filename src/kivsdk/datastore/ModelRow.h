#pragma once

#include <vector>

#include "kivsdk/Prelude.h"
#include "platform/core/Json.h"

namespace kivsdk {

class KivModel;

// A model as the database holds it. A reference is "table|id"; a list is a tag, "^" and a JSON array of texts.
struct ModelRow {
    static constexpr auto ID = "id";
    static constexpr auto TYPE_NAME = "fullTypeName";
    static constexpr char REFERENCE_SEPARATOR = '|';
    static constexpr char TAG_SEPARATOR = '^';
    static constexpr auto TAG_EMPTY = "empty";
    static constexpr auto TAG_BASIC = "basic";
    static constexpr auto TAG_MODEL = "model";

    // The rows of the model, if it has changed, and of the changed models that it leads to; those come first.
    static std::vector<ModelRow> ofChanged(const KivModel& model);

    std::string table;
    Json columns;
};

}  // namespace kivsdk
