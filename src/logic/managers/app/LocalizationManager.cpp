/*
 * Loads the embedded strings into one table for each locale, picks the device's locale or else
 * English, and looks texts up by id. `init` must run before the first lookup, because until then
 * the tables are empty and each id gives an error and an empty text.
 */
#include "logic/managers/app/LocalizationManager.h"

#include <unordered_map>

#include "logic/assets/Embeds.h"
#include "logic/managers/app/Logger.h"
#include "platform/core/Files.h"
#include "platform/core/Host.h"
#include "platform/core/Text.h"

namespace logic {

namespace {

std::string currentLocale = LocalizationManager::defaultLocaleId;
// The texts by locale, then by id.
std::unordered_map<std::string, std::unordered_map<std::string, std::string>> tables;

void loadTables() {
    const Json records = files::readEmbeddedJson(Embeds::ZindyKivStrings);
    for (const Json& record : asArray(records)) {
        const std::string id = toText(member(record, "id"));
        for (const auto& column : asObject(record).items()) {
            // A null cell is left out, so that its lookup logs an error. One text is enough to
            // make a locale available, and ids it lacks don't fall back to English.
            if (column.key() != "id" && !column.value().is_null()) tables[column.key()][id] = toText(column.value());
        }
    }
}

}  // namespace

void LocalizationManager::init() {
    loadTables();
    // The device may write "fr-FR" where the columns say "fr_FR". The match is exact, so a bare
    // "fr" ends up as English.
    currentLocale = text::replaceFirst(host().device().locale, "-", "_");
    if (!tables.contains(currentLocale)) {
        Logger::warn("[LocalizationManager] Locale " + currentLocale + " language is not available. Using English.");
        currentLocale = defaultLocaleId;
    }
    // Comes last, so that listeners can already look up texts in the final language.
    ready.dispatch();
}

const std::string& LocalizationManager::localeID() {
    return currentLocale;
}

std::string LocalizationManager::getLocaleStringById(const std::string& id) {
    const auto& table = tables[currentLocale];
    if (const auto text = table.find(id); text != table.end()) return text->second;
    Logger::error("[LocalizationManager] Couldn't get locale string for id: " + id);
    return {};
}

std::string L(const std::string& id) {
    return LocalizationManager::getLocaleStringById(id);
}

}  // namespace logic
