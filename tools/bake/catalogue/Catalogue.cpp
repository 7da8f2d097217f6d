/*
 * Feeds the bakery with the game's data. The tables are read once and shared by the configuration,
 * the strings, the object ids and the pictures, so these agree on ids and names. Other data files
 * are passed on, the JSON ones after being parsed and written again.
 */
#include "bake/catalogue/Catalogue.h"

#include <fmt/format.h>

#include "bake/BakeError.h"
#include "bake/Bakery.h"
#include "bake/Sources.h"
#include "bake/catalogue/Configuration.h"
#include "bake/catalogue/Economy.h"
#include "bake/catalogue/Family.h"
#include "bake/catalogue/Pictures.h"
#include "bake/catalogue/Strings.h"

namespace bake {
namespace {

using namespace platform;

constexpr const char* OBJECT_IDS_FILE = "data/facebook_object_ids.json";

// The members of the phoenix family are numbered from 1, so member 0 gives phoenix_name_1 and
// phoenix_description_1. Configuration.cpp leaves this family out, so its wording travels here.
Json makeStrings(const Sources& sources, const Family& phoenixes) {
    Strings strings;
    strings.addFiles(sources);
    for (size_t i = 0; i < Family::SIZE; ++i) {
        strings.add(phoenixes.file, fmt::format("phoenix_name_{}", i + 1), phoenixes.members[i].name);
        strings.add(phoenixes.file, fmt::format("phoenix_description_{}", i + 1), phoenixes.members[i].description);
    }
    return strings.records();
}

// With a "gift_prefix", each gift's object id is that prefix and its own id; without, all gifts take the default.
Json makeObjectIds(const Sources& sources, const std::string& environment, const Tables& tables) {
    const Json ids = member(sources.readJson(OBJECT_IDS_FILE), environment);
    // Checked even when there is a prefix, because the default is written in both cases.
    if (!member(ids, "default").is_string()) throw BakeError(OBJECT_IDS_FILE, environment, "needs a \"default\" id");
    Json gifts = Json::array();
    if (hasMember(ids, "gift_prefix")) {
        for (const std::vector<Family>* table : {&tables.items, &tables.challenges}) {
            for (const Family& gift : *table) {
                // With the prefix "77", gift 1004 gets the object id "771004". Without a prefix
                // the gift list stays empty.
                const std::string id = std::to_string(gift.id);
                gifts.push_back({{"id", id},
                                 {"fb_id", toText(member(ids, "gift_prefix")) + id},
                                 {"name", gift.members[0].name.english}});
            }
        }
    }
    return {{"default", member(ids, "default")}, {"gifts", gifts}};
}

}  // namespace

void addCatalogue(const Sources& sources, Bakery& bakery) {
    const Tables tables = Tables::read(sources);
    bakery.addBytes("data/config.json", stringify(makeConfiguration(tables, Economy::read(sources))));
    bakery.addBytes("data/strings.json", stringify(makeStrings(sources, tables.phoenixes)));
    for (const std::string environment : {"test", "prod"}) {
        bakery.addBytes("data/facebook_object_ids_" + environment + ".json",
                        stringify(makeObjectIds(sources, environment, tables)));
    }
    for (const char* file : {"data/goals.json", "data/upgrades.json", "data/bots.json"}) {
        // Parsing before writing makes a malformed file stop the bake here.
        bakery.addBytes(file, stringify(sources.readJson(file)));
    }
    bakery.addBytes("data/env.txt", sources.read("data/env.txt"));
    addPictures(sources, tables, bakery);
}

}  // namespace bake
