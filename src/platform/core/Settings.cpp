/*
 * Reads a JSON settings document into a `Settings` and writes one back. `parse` hands the
 * document's keys one by one to `readSetting`, which stores the value or answers a problem; the
 * first problem ends the reading, and the half-filled object is dropped. `TEXT_SETTINGS` ties key
 * names to fields for both directions, while `hostRoutes` and `debugAccounts` are handled by name
 * in each.
 */
#include "platform/core/Settings.h"

#include <algorithm>

#include "platform/core/Host.h"

namespace platform {

namespace {

struct TextSetting {
    std::string_view key;
    std::string Settings::*field;
    bool isAddress = false;
};

// A new text setting needs a row here besides its field: without one `parse` refuses the key and
// `toJson` leaves it out. `true` marks the addresses, which get the extra checks in `readText`.
constexpr TextSetting TEXT_SETTINGS[] = {
    {"sdkBackendTest", &Settings::sdkBackendTest, true},
    {"sdkBackendStage", &Settings::sdkBackendStage, true},
    {"sdkBackendProd", &Settings::sdkBackendProd, true},
    {"graphApi", &Settings::graphApi, true},
    {"assetHost", &Settings::assetHost, true},
    {"realtime", &Settings::realtime, true},
    {"trustedCertificate", &Settings::trustedCertificate},
    {"landingPage", &Settings::landingPage, true},
    {"helpDesk", &Settings::helpDesk, true},
    {"website", &Settings::website, true},
    {"facebookMessagePage", &Settings::facebookMessagePage, true},
    {"messengerIcon", &Settings::messengerIcon, true},
    {"facebookAppIdTest", &Settings::facebookAppIdTest},
    {"facebookAppId", &Settings::facebookAppId},
    {"pushSenderId", &Settings::pushSenderId},
    {"appStoreId", &Settings::appStoreId},
    {"androidPackageId", &Settings::androidPackageId},
    {"appGroupProd", &Settings::appGroupProd},
    {"appGroupInhouse", &Settings::appGroupInhouse},
    {"attributionKey", &Settings::attributionKey},
    {"passwordSalt", &Settings::passwordSalt},
    {"testAccountEmail", &Settings::testAccountEmail},
    {"testAccountPassword", &Settings::testAccountPassword},
    {"testAccountFacebookToken", &Settings::testAccountFacebookToken},
    {"manufacturer", &Settings::manufacturer},
};

// True for an empty container, so `{}` and `[]` are accepted. For an object this looks at the
// values, not at the keys.
bool holdsOnlyTexts(const Json& container) {
    return std::all_of(container.begin(), container.end(), [](const Json& value) { return value.is_string(); });
}

// Both answer what is wrong with the value, or nothing.
std::string readText(std::string& field, bool isAddress, const Json& value) {
    if (!value.is_string()) return "must be a text";
    // The field is set before the address is checked; a refused value goes no further, since
    // `parse` gives up the whole object.
    field = toText(value);
    if (!isAddress || field.empty()) return {};
    if (!field.starts_with("https://") && !field.starts_with("http://")) return "must be an http or https address";
    // Cuts the whole run of final slashes, not just one.
    field.erase(field.find_last_not_of('/') + 1);
    return {};
}

std::string readSetting(Settings& settings, const std::string& key, const Json& value) {
    if (key == "hostRoutes") {
        if (!value.is_object() || !holdsOnlyTexts(value)) return "must be an object of texts";
        for (const auto& route : value.items()) settings.hostRoutes[route.key()] = toText(route.value());
        return {};
    }
    if (key == "debugAccounts") {
        if (!value.is_array() || !holdsOnlyTexts(value)) return "must be a list of texts";
        for (const Json& id : value) settings.debugAccounts.push_back(toText(id));
        return {};
    }
    // The key must match exactly, so a misspelt one is reported rather than ignored.
    const auto* setting = std::ranges::find(TEXT_SETTINGS, key, &TextSetting::key);
    if (setting == std::end(TEXT_SETTINGS)) return "is not a setting";
    return readText(settings.*setting->field, setting->isAddress, value);
}

}  // namespace

std::variant<Settings, std::string> Settings::parse(std::string_view document) {
    const auto json = parseJson(document);
    if (!json || !json->is_object()) return "it is not a JSON object";
    Settings settings;
    for (const auto& item : json->items()) {
        const std::string problem = readSetting(settings, item.key(), item.value());
        // `stringify` quotes and escapes the key, so the answer stays on one line, as in
        // `"website" must be a text`.
        if (!problem.empty()) return stringify(item.key()) + " " + problem;
    }
    return settings;
}

Json Settings::toJson() const {
    // Keys come out in the order they are put in: the table's rows, then the two containers.
    // Secrets are written as plain text like the rest.
    Json json = Json::object();
    for (const TextSetting& setting : TEXT_SETTINGS) {
        if (!(this->*setting.field).empty()) json[std::string(setting.key)] = this->*setting.field;
    }
    if (!hostRoutes.empty()) json["hostRoutes"] = hostRoutes;
    if (!debugAccounts.empty()) json["debugAccounts"] = debugAccounts;
    return json;
}

const Settings& settings() {
    return host().settings();
}

}  // namespace platform
