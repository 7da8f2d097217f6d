/*
 * Runs the configuration check on the baked configuration, first intact and then with deliberate
 * damage, and compares the message that comes back. The helpers reduce a result to plain text,
 * where "" means that no fault was found, and find wonders by id so that the list may be
 * reordered. One test pins the wording for single wrong values, and the other only demands that
 * data of the wrong type is refused without an exception.
 */
#include "logic/utils/ConfigRules.h"

#include <gmock/gmock.h>

#include "support/Runtime.h"

namespace test {
namespace {

Json bakedConfig() {
    return parseJson(files::read(contentFolder() / "data/config.json").value()).value();
}

std::string faultOf(const Json& config) {
    const auto fault = logic::findConfigFault(config);
    return fault ? fault->toString() : "";
}

// Turns an id into a JSON pointer to its row: the third wonder gives "/wonders/list/2". The id has
// to be in the list, or the path names the place behind the last row.
std::string wonderPath(const Json& config, int id) {
    const Json& list = config["wonders"]["list"];
    const auto row = std::ranges::find_if(list, [id](const Json& each) { return each["unique_id"] == id; });
    return "/wonders/list/" + std::to_string(row - list.begin());
}

TEST(ConfigRules, AcceptTheBakedConfigurationAndAmountsWrittenWithCommas) {
    Json config = bakedConfig();
    EXPECT_EQ(faultOf(config), "");

    // Thousands separators are part of the accepted format, so "4,800" has to pass the same
    // comparisons as the number 4800.
    config["gifts"]["items"][9]["cost_sender"] = "4,800";
    config["levels"][49]["xp_req"] = "999,000,000";
    EXPECT_EQ(faultOf(config), "");
}

// Messages name a row by its id and not by its index, so damage at "/gifts/items/0" is reported
// for 1001. Where the id itself is changed, the message carries the new one. A broken order is
// reported at the later row: raising the level of wonder 3001 to 2 yields a fault at 3002.
TEST(ConfigRules, NameTheRowThatBreaksARule) {
    const Json sound = bakedConfig();
    const std::string mouse = wonderPath(sound, 3001);
    const std::string butterfly = wonderPath(sound, 3004);
    const std::string ghost = wonderPath(sound, 2001);
    const struct {
        // A JSON pointer from the root of the configuration to the single value that the case
        // replaces.
        std::string path;
        Json value;
        // Only the start of the expected message, so the rest of its wording can change freely.
        const char* fault;
    } cases[] = {
        {"/variations/5/id", "g", "variations: g: is not a letter"},
        {"/variations/0/chance", 0.5, "variations: the chances add up to more"},
        {"/rarity/3/chance", 0.1, "rarity: 4: the chances must add up to 1"},
        {"/rarity/3/level", 5, "rarity: 5: the id is used twice"},
        {"/variations_details/6/level_req", 400, "variations_details: 10016: \"level_req\""},
        {"/gifts/items/0/unique_id", 2500, "items: 2500: \"unique_id\""},
        {"/gifts/items/0/variation_c", 7, "items: 1001: \"variation_c\" names no details row"},
        {"/gifts/items/0/name", "", "items: 1001: \"name\""},
        {"/gifts/items/1/reward_receiver", 0, "items: 1002: \"reward_receiver\" must be above 0"},
        {"/gifts/items/1/cost_sender", "dear", "items: 1002: \"cost_sender\" is not a number"},
        {"/gifts/items/1/asset", "../../secret", "items: 1002: a picture name may only"},
        {"/gifts/items/2/unique_id", 1900, "items: item 1003 must exist"},
        {"/gifts/items/9/level_req", 51, "items: 1010: \"level_req\""},
        {"/gifts/challenges/0/asset", "duck", "challenges: 2001: the picture name \"duck\" is used twice"},
        {"/levels/0/xp_req", 1, "levels: 1: thresholds must rise strictly from 0"},
        {"/levels/2/xp_req", sound["levels"][1]["xp_req"], "levels: 3: thresholds must rise"},
        {"/levels/0/level_up_display", "1001g", "levels: 1: \"level_up_display\""},
        {"/levels/49/level", 51, "levels: 51: levels must be numbered"},
        {mouse + "/unique_id", 0, "wonders: 0: \"unique_id\""},
        {mouse + "/auto_trigger", true, "wonders: 3001: \"auto_trigger\" must be the text"},
        {mouse + "/animation_id", "6", "wonders: 3001: the first wonder is the tutorial's"},
        {mouse + "/level_min", 2, "wonders: 3002: the list must ascend"},
        {mouse + "/next_delay", 0.5, "wonders: 3001: \"next_delay\""},
        {wonderPath(sound, 3003) + "/in_background_only", "false", "wonders: one wonder of level 1"},
        {butterfly + "/animation_id", "8", "wonders: 3004: \"animation_id\""},
        {butterfly + "/duration", 0, "wonders: 3004: \"duration\""},
        {butterfly + "/direction_id", 5, "wonders: 3004: \"direction_id\""},
        {butterfly + "/count", 0, "wonders: 3004: \"count\""},
        {butterfly + "/custom_values", "0.2", "wonders: 3004: pattern 3 needs two custom values"},
        {butterfly + "/rangeY", 0.25, "wonders: 3004: \"rangeY\" leaves no room"},
        {ghost + "/lps_factor", 1, "wonders: 2001: \"lps_factor\" differs"},
        {ghost + "/asset_ids", "duck", "wonders: 2001: its picture differs"},
        {"/wonders/wonders_deck/3001/0", 1e9, "wonders_deck: 3001: copies"},
        {"/wonders/wonders_deck", {{"3001", {1, 1}}}, "wonders_deck: is empty at some level"},
    };
    for (const auto& [path, value, fault] : cases) {
        // A fresh copy for each case, so that the reported fault can only come from this one
        // change.
        Json config = sound;
        // Assigning through a pointer also adds a member that the row did not have, so optional
        // fields can be tested too.
        config[Json::json_pointer(path)] = value;
        EXPECT_THAT(faultOf(config), testing::StartsWith(fault)) << path;
    }

    // A removal cannot be written as an assignment, hence the patch. The ghost stays among the
    // gifts' challenges, which then point to a wonder that is gone.
    const Json withoutGhost = sound.patch({{{"op", "remove"}, {"path", ghost}}});
    EXPECT_EQ(faultOf(withoutGhost), "challenges: 2001: has no row in the wonders' list");
}

TEST(ConfigRules, RefuseDataOfTheWrongShapeWithoutThrowing) {
    Json config = bakedConfig();
    // One value of each JSON type, with a nested array for code that expects rows and a number far
    // beyond the range of an int.
    const Json junk[] = {nullptr, true, -1e300, "text", Json::array(), Json::array({Json::array({1})}), {{"a", 1}}};
    // The empty path is the root, so the whole configuration gets replaced as well.
    for (const char* path : {"", "/variations", "/variations_details/0", "/rarity", "/gifts", "/gifts/items/0",
                             "/gifts/challenges", "/levels", "/levels/0", "/wonders", "/wonders/list/0",
                             "/wonders/list/0/animation_id", "/wonders/wonders_deck"}) {
        // Taken by value because the swap writes to it: while the junk is in the configuration,
        // this variable keeps the original part.
        for (Json value : junk) {
            std::swap(config[Json::json_pointer(path)], value);
            EXPECT_NE(faultOf(config), "") << path << " = " << config[Json::json_pointer(path)];
            // Puts the original back. Otherwise the next round would be refused for the old
            // damage, and paths below a replaced parent would no longer exist.
            std::swap(config[Json::json_pointer(path)], value);
        }
    }
}

}  // namespace
}  // namespace test
