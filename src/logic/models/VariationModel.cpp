/*
 * Reads a variation's letter, color and chance from its data.
 */
#include "logic/models/VariationModel.h"

namespace logic {

VariationModel::VariationModel(const Json& data)
    : id(toText(member(data, "id"))), color(toInt(member(data, "color"))), chance(toNumber(member(data, "chance"))) {}

}  // namespace logic
