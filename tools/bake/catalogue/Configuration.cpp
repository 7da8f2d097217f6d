/*
 * Builds the game configuration from the catalogue's tables and the economy's curves, then checks
 * it against the game's own rules. Builder produces one section per method; families become rows
 * that refer to their members by computed ids, and numbers come from the curves at a family's
 * level. The finished JSON goes to findConfigFault, and a fault is traced back to the text table
 * or the economy file it came from.
 */
#include "bake/catalogue/Configuration.h"

#include <algorithm>

#include "bake/BakeError.h"
#include "bake/catalogue/Economy.h"
#include "bake/catalogue/Family.h"
#include "bake/catalogue/Strings.h"
#include "logic/utils/ConfigRules.h"
#include "platform/core/Numbers.h"

namespace bake {
namespace {

using namespace platform;

constexpr int DETAILS_PER_FAMILY = 10;  // The details of family 1004 are 10040 to 10046.
constexpr int RARITY_UNITS = 10000;     // Chances are whole ten-thousandths, so that a row adds up.
constexpr int RANDOM_DIRECTION = 4;

// Member 3 of family 1004 is 1004 * 10 + 3 = 10043. The ids stay distinct only while a family has
// at most ten members, and report() divides by the same factor to get back to the family.
int detailsId(const Family& family, size_t member) {
    return family.id * DETAILS_PER_FAMILY + static_cast<int>(member);
}

// Keeps references only, so the tables and the economy must outlive it. Variation i - 1 of the
// economy belongs to member i of a family, as member 0 is the regular one.
class Builder {
public:
    Builder(const Tables& tables, const Economy& economy) : tables(tables), economy(economy) {}

    Json build() const {
        return {{"variations", variations()}, {"variations_details", details()},
                {"rarity", rarity()},         {"gifts", {{"items", items()}, {"challenges", challenges()}}},
                {"levels", levels()},         {"wonders", {{"list", wonderList()}, {"wonders_deck", deck()}}}};
    }

private:
    int levelCount() const { return static_cast<int>(tables.levelTitles.size()); }

    Json variations() const {
        Json rows = Json::array();
        for (const Economy::Variation& variation : economy.variations) {
            rows.push_back({{"id", variation.letter}, {"color", variation.colour}, {"chance", variation.packChance}});
        }
        return rows;
    }

    Json details() const {
        Json rows = Json::array();
        for (const Family* family : tables.families()) {
            // families() also returns the phoenixes, which have no rows in the configuration.
            if (family->isPhoenix()) continue;
            for (size_t i = 0; i < Family::SIZE; ++i) {
                const Member& entry = family->members[i];
                rows.push_back({{"unique_id", detailsId(*family, i)},
                                {"level_req", family->level() + (i == 0 ? 0 : economy.variations[i - 1].levelsLater)},
                                {"name-en_US", entry.name.english},
                                {"name-fr_FR", entry.name.french},
                                {"description-en_US", entry.description.english},
                                {"description-fr_FR", bindFrenchPunctuation(entry.description.french)}});
            }
        }
        return rows;
    }

    // Each variation's chance is rounded to whole units and the regular member takes what is left,
    // so a row adds up to one whatever the rounding. With a share of 0.25 and six equal weights,
    // each variation gets 416.67, rounded to 417 units; six take 2502 and leave 7498, a regular
    // chance of 0.7498.
    Json rarity() const {
        double totalWeight = 0;
        for (const Economy::Variation& variation : economy.variations) totalWeight += variation.weight;
        Json rows = Json::array();
        for (int level = 1; level <= levelCount(); ++level) {
            Json row = {{"level", level}, {"chance", 0}};
            double unitsLeft = RARITY_UNITS;
            for (const Economy::Variation& variation : economy.variations) {
                const double share = economy.variationShare.at(level) * variation.weight / totalWeight;
                const double units = roundHalfUp(share * RARITY_UNITS);
                row["chance_" + variation.letter] = units / RARITY_UNITS;
                unitsLeft -= units;
            }
            row["chance"] = unitsLeft / RARITY_UNITS;
            rows.push_back(std::move(row));
        }
        return rows;
    }

    // The part that gifts, wonders and challenges have in common. "base" and the "variation_"
    // entries hold unique_ids of rows made by details().
    Json familyRow(const Family& family) const {
        Json row = {{"unique_id", family.id},
                    {"name", family.members[0].name.english},
                    {"description", family.members[0].description.english},
                    {"base", detailsId(family, 0)}};
        for (size_t i = 1; i < Family::SIZE; ++i) {
            row["variation_" + economy.variations[i - 1].letter] = detailsId(family, i);
        }
        return row;
    }

    // Cost and points are rounded here, but the reward is written as given. items() may have
    // raised it by one to keep it distinct, and tidying again would undo that: 101 would fall back
    // to 100.
    Json giftRow(const Family& family, double cost, double points, double reward) const {
        Json row = familyRow(family);
        row.update({{"asset", family.picture},
                    {"level_req", family.level()},
                    {"cost_sender", tidy(cost)},
                    {"cost_increase", economy.costIncrease},
                    {"reward_sender", tidy(points)},
                    {"reward_receiver", reward}});
        return row;
    }

    // Items that share a level spread over the curves between that level and the next.
    double placeOnCurves(const Family& item) const {
        // Counts the items of the same level, noting how many came earlier in the table. Three
        // items of level 2 get the places 2, 2.33 and 2.67.
        double before = 0;
        double sharing = 0;
        for (const Family& other : tables.items) {
            // Noted before the item itself is counted. The comparison is by address, so the
            // argument must be an element of tables.items, not a copy.
            if (&other == &item) before = sharing;
            if (other.level() == item.level()) ++sharing;
        }
        return item.level() + before / sharing;
    }

    Json items() const {
        Json rows = Json::array();
        // Carries the previous item's rate along, so the order of the table matters: each rate is
        // at least one above the one before. After 100, an item whose tidied rate is also 100 gets
        // 101.
        double rate = 0;
        for (const Family& item : tables.items) {
            const double place = placeOnCurves(item);
            rate = std::max(rate + 1, tidy(economy.itemRate.at(place)));  // Rounding must not make two items equal.
            rows.push_back(giftRow(item, economy.itemCost(place), economy.giftPoints.at(place), rate));
        }
        return rows;
    }

    // The curve is read at the difficulty instead of the level. Both the gift row and the motion
    // row use this result, so the two sections promise the same reward.
    double challengeSeconds(const Family& challenge) const {
        return tidy(economy.challengeSecondsByDifficulty.at(challenge.number("difficulty")));
    }

    Json challenges() const {
        Json rows = Json::array();
        for (const Family& challenge : tables.challenges) {
            // Challenges take the curves at their whole level; they are not spread between levels
            // as items are.
            const int level = challenge.level();
            Json row =
                giftRow(challenge, economy.itemCost(level) * economy.challengeCostShare,
                        economy.giftPoints.at(level) * economy.challengePointsShare, challengeSeconds(challenge));
            row["difficulty"] = challenge.number("difficulty");
            rows.push_back(std::move(row));
        }
        return rows;
    }

    // Fills a row for a wonder or a challenge, with defaults for the settings a family may omit.
    // "pattern" and "duration" have no default, so a family without them stops the bake.
    Json motionRow(const Family& family, double rewardSeconds) const {
        Json row = familyRow(family);
        row.update({{"level_min", family.level()},
                    {"lps_factor", rewardSeconds},
                    {"next_delay", 1},
                    {"auto_trigger", "false"},
                    {"in_background_only", family.has("daily") ? "true" : "false"},
                    {"asset_ids", family.picture},
                    {"animation_id", family.setting("pattern")},
                    {"interaction_id", family.has("flick") ? "2" : "1"},
                    {"direction_id", family.number("direction", RANDOM_DIRECTION)},
                    {"duration", family.number("duration")},
                    {"size_factor", family.number("size", 1)},
                    {"rotation", family.number("turns", 0)},
                    {"rangeY", family.number("range", 1)},
                    {"count", family.number("count", 1)},
                    {"to_catch", family.number("catches", 1)},
                    {"delay", 0}});
        // These keys are left out altogether when the family does not set them.
        if (family.has("bounce")) row["bounce"] = family.setting("bounce");
        if (family.has("wave")) row["custom_values"] = family.setting("wave");
        return row;
    }

    Json wonderList() const {
        std::vector<Json> rows;
        for (const Family& wonder : tables.wonders) {
            const double bonus = wonder.has("daily") ? economy.dailyWonderBonus : 1;
            rows.push_back(motionRow(wonder, tidy(economy.wonderSeconds.at(wonder.level()) * bonus)));
            // Overrides what motionRow() wrote. A wonder must have a "wait", while a challenge
            // keeps the delay of 1 and no automatic trigger.
            rows.back().update({{"auto_trigger", "true"}, {"next_delay", wonder.number("wait")}});
        }
        for (const Family& challenge : tables.challenges)
            rows.push_back(motionRow(challenge, challengeSeconds(challenge)));
        // The sort is stable, so at equal levels wonders stay ahead of challenges and both keep
        // their table order.
        std::ranges::stable_sort(rows, {}, [](const Json& row) { return toInt(member(row, "level_min")); });
        return rows;
    }

    // For a wonder of level 3, with 3 copies during 2 new levels, levels 1 and 2 give 0, levels 3
    // and 4 give 3, and later levels give 1. Daily wonders have no copies at any level.
    int deckCopies(const Family& wonder, int level) const {
        if (wonder.has("daily") || level < wonder.level()) return 0;
        return level - wonder.level() < economy.deckLevelsWhileNew ? economy.deckCopiesWhileNew : 1;
    }

    Json deck() const {
        Json lists = Json::object();
        for (const Family& wonder : tables.wonders) {
            Json& copies = lists[std::to_string(wonder.id)];
            // The entry at index 0 is for level 1, so each list is as long as the list of level
            // titles.
            for (int level = 1; level <= levelCount(); ++level) copies.push_back(deckCopies(wonder, level));
        }
        return lists;
    }

    // The first item of the highest level reached.
    const Family& newestItem(int level) const {
        // Starting from the first row gives a result even when no item qualifies. The strict
        // comparison below keeps the earlier of two items that share a level.
        const Family* newest = &tables.items.front();
        for (const Family& item : tables.items) {
            if (item.level() <= level && item.level() > newest->level()) newest = &item;
        }
        return *newest;
    }

    Json levels() const {
        Json rows = Json::array();
        for (int level = 1; level <= levelCount(); ++level) {
            // Levels count from 1, the titles from 0.
            const Wording& title = tables.levelTitles[level - 1];
            rows.push_back({{"level", level},
                            {"xp_req", economy.threshold(level)},
                            {"level_up_display", newestItem(level).id},
                            {"title", title.english},
                            {"title-en_US", title.english},
                            {"title-fr_FR", title.french}});
        }
        return rows;
    }

    const Tables& tables;
    const Economy& economy;
};

// Points at the source that a designer has to edit, rather than at the configuration.
[[noreturn]] void report(const logic::ConfigFault& fault, const Tables& tables) {
    int familyId = truncateToInt(textToNumber(fault.id));
    // A details row is named by its member's id, so 10043 leads back to family 1004.
    if (fault.section == "variations_details") familyId /= DETAILS_PER_FAMILY;
    for (const Family* family : tables.families()) {
        // fail() throws, so the code below is reached only when no family matches the id.
        if (!family->isPhoenix() && family->id == familyId) family->fail(fault.reason);
    }
    if (fault.section == "wonders_deck") throw BakeError(tableFile("wonders"), "", fault.toString());
    if (fault.section == "items" || fault.section == "challenges" || fault.section == "wonders") {
        throw BakeError(tableFile(fault.section), fault.id, fault.reason);
    }
    // What remains is put down to the economy file, with the whole fault as the reason since there
    // is no record to name.
    throw BakeError(Economy::FILE, "", fault.toString());
}

}  // namespace

Json makeConfiguration(const Tables& tables, const Economy& economy) {
    Json config = Builder(tables, economy).build();
    // Checked once the configuration is complete. report() does not return, so a configuration
    // with a fault never reaches the caller.
    if (const auto fault = logic::findConfigFault(config)) report(*fault, tables);
    return config;
}

}  // namespace bake
