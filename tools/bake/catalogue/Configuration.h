#pragma once

#include "platform/core/Json.h"

namespace bake {

struct Economy;
struct Tables;

/// The game configuration that the tables and the curves describe. Stops the bake, naming the record at fault,
/// when it breaks a rule of logic/utils/ConfigRules.h.
platform::Json makeConfiguration(const Tables& tables, const Economy& economy);

}  // namespace bake
