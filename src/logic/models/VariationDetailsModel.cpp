/*
 * Reads a catalogue entry's texts in the current locale, with US English as the fallback.
 */
#include "logic/models/VariationDetailsModel.h"

#include "logic/managers/app/LocalizationManager.h"

namespace logic {

namespace {

std::string localized(const Json& data, const std::string& field) {
    const std::string key = field + "-" + LocalizationManager::localeID();
    // The key's presence decides, not its text: for fr_FR, "name-fr_FR" wins even when empty, and
    // "name-en_US" serves only if it is absent.
    return toText(member(data, hasMember(data, key) ? key : field + "-en_US"));
}

}  // namespace

VariationDetailsModel::VariationDetailsModel(const Json& data)
    : id(toInt(member(data, "unique_id"))),
      name(localized(data, "name")),
      levelMin(toInt(member(data, "level_req"))),
      description(localized(data, "description")) {}

}  // namespace logic
