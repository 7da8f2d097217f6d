#pragma once

#include "logic/Prelude.h"
#include "platform/core/Json.h"

namespace logic {

// The localized name, description and minimum level of one catalogue entry.
class VariationDetailsModel {
public:
    explicit VariationDetailsModel(const Json& data);

    int id = 0;
    std::string name;
    int levelMin = 0;
    std::string description;
};

}  // namespace logic
