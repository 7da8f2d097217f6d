/*
 * Walks a game configuration section by section and stops at the first broken rule. The Row
 * readers convert and check single values and throw a ConfigFault, which findConfigFault catches
 * and returns as its result. Checker::run fixes the order of the sections, because later checks
 * use what earlier ones gathered: the level count bounds the level fields, the details decide the
 * levels of gifts and wonders, and the challenges wait in a map until their wonder row takes them
 * out.
 */
#include "logic/utils/ConfigRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace logic {
namespace {

using namespace platform;

// Ids such as "1001a" and keys such as "chance_a" are built from these letters.
constexpr std::string_view LETTERS = "abcdef";
constexpr int PHOENIX_TIERS = 8;
constexpr int INVITATION_GIFT_ID = 1003;
constexpr int LAST_GOAL_LEVEL = 10;  // The goals before it ask for challenges.
constexpr int SHORTEST_STAGE = 960;  // In design pixels.
constexpr int MOST_REPEATS = 100;    // Deck copies, passes and touches: each one costs memory or the player's time.
// The upper bound for ids that have no narrower range.
constexpr int MOST_WHOLE = std::numeric_limits<int>::max();
// Decimal fractions such as 0.1 are inexact in binary, so sums of chances are compared with this
// slack.
constexpr double CHANCE_TOLERANCE = 1e-6;

bool isOneOf(int value, std::initializer_list<int> choices) {
    return std::ranges::find(choices, value) != choices.end();
}

// Picture names end up in file paths and addresses.
bool isPlainName(std::string_view name) {
    constexpr std::string_view ALLOWED = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
    // The empty name needs its own test, since the search finds no forbidden character in it.
    return !name.empty() && name.find_first_not_of(ALLOWED) == std::string_view::npos;
}

// A fault of the whole section carries an empty id.
void requireOf(const char* section, bool holds, std::string reason) {
    if (!holds) throw ConfigFault{section, "", std::move(reason)};
}

// One row of a section. Each reader throws a ConfigFault that names the row when the value is not as asked.
struct Row {
    const char* section;
    std::string id;
    // Refers into the configuration instead of copying it, so a row must not outlive that value.
    const Json& data;

    void require(bool holds, std::string reason) const {
        if (!holds) throw ConfigFault{section, id, std::move(reason)};
    }

    // Refuses NaN and the infinities, so the range checks built on it need not handle them.
    double number(std::string_view key) const {
        const double value = toNumber(member(data, key));
        require(std::isfinite(value), fmt::format("\"{}\" is not a number", key));
        return value;
    }

    // A missing key reads as 0, but a key that is present must still hold a number.
    double optionalNumber(std::string_view key) const { return hasMember(data, key) ? number(key) : 0; }

    // A number that may be written with thousands commas.
    double amount(std::string_view key) const {
        // "1,250" becomes "1250" and then 1250. An empty text is refused below on its own,
        // whatever its conversion gives.
        const std::string digits = text::replaceAll(toText(member(data, key)), ",", "");
        const double value = textToNumber(digits);
        require(!digits.empty() && std::isfinite(value), fmt::format("\"{}\" is not a number", key));
        return value;
    }

    void requirePositiveAmount(std::string_view key) const {
        require(amount(key) > 0, fmt::format("\"{}\" must be above 0", key));
    }

    // The range is tested before the conversion, so the result fits an int. 3.5 is refused because
    // its floor is 3.
    int whole(std::string_view key, int least, int most) const {
        const double value = number(key);
        require(value >= least && value <= most && value == std::floor(value),
                fmt::format("\"{}\" must be a whole number from {} to {}", key, least, most));
        return truncateToInt(value);
    }

    double chance(std::string_view key) const {
        const double value = number(key);
        require(value >= 0 && value <= 1, fmt::format("\"{}\" must lie between 0 and 1", key));
        return value;
    }

    // The JSON type itself must be text: the number 5 is refused, although it could be converted.
    std::string words(std::string_view key) const {
        const Json& value = member(data, key);
        require(value.is_string() && truthy(value), fmt::format("\"{}\" must be a text", key));
        return toText(value);
    }

    // Only the text "true" sets a flag. A JSON true is a fault rather than a silent "unset", while
    // false, a missing key or another text reads as unset.
    bool flag(std::string_view key) const {
        const Json& value = member(data, key);
        require(!value.is_boolean() || !truthy(value), fmt::format("\"{}\" must be the text \"true\"", key));
        return value.is_string() && toText(value) == "true";
    }

    // The values of a text such as "0.2,3"; none when the key is missing.
    std::vector<double> numbers(std::string_view key) const {
        std::vector<double> values;
        if (!truthy(member(data, key))) return values;
        for (const std::string& piece : text::split(toText(member(data, key)), ",")) {
            values.push_back(textToNumber(piece));
            require(std::isfinite(values.back()), fmt::format("\"{}\" must list numbers", key));
        }
        return values;
    }
};

// Guarantees at least one row, and a distinct, non-empty id for each. Ids are compared as texts,
// so "7" and "07" pass as different here; callers that need distinct numbers check that
// themselves.
std::vector<Row> rowsOf(const char* section, const Json& list, std::string_view idKey) {
    requireOf(section, list.is_array() && !list.empty(), "must be a list with at least one row");
    std::vector<Row> rows;
    std::set<std::string> ids;
    for (const Json& data : list) {
        // The reference holds only until the next emplace_back, which may move the rows.
        const Row& row = rows.emplace_back(Row{section, toText(member(data, idKey)), data});
        row.require(!row.id.empty(), fmt::format("a row lacks its \"{}\"", idKey));
        row.require(ids.insert(row.id).second, "the id is used twice");
    }
    return rows;
}

class Checker {
public:
    explicit Checker(const Json& config) : config(config) {}

    void run() {
        // The level rows are read first for their count but checked last, because
        // "level_up_display" must name a collectible that the gift and wonder checks have
        // registered.
        const std::vector<Row> levels = rowsOf("levels", member(config, "levels"), "level");
        levelCount = static_cast<int>(levels.size());
        checkVariations();
        checkRarity();
        checkDetails();
        checkItems();
        checkChallenges();
        checkWonders();
        checkDeck();
        checkLevels(levels);
    }

private:
    // What a challenge's row in the wonders' list must repeat: its picture and its reward.
    struct Challenge {
        std::string picture;
        double reward;
    };

    // With 10 levels and 8 tiers this is 10 * 8 - 1 = 79. It bounds the levels of details and
    // wonders, while gifts must stay within levelCount itself.
    int lastPhoenixedLevel() const { return levelCount * PHOENIX_TIERS - 1; }

    void checkVariations() const {
        const std::vector<Row> rows = rowsOf("variations", member(config, "variations"), "id");
        // Six distinct ids, each a single letter from a to f, mean that no letter is missing.
        requireOf("variations", rows.size() == LETTERS.size(), "must have the six letters a to f");
        double total = 0;
        for (const Row& row : rows) {
            // The length is tested too, because a search in the letters would also find "ab".
            row.require(row.id.size() == 1 && text::contains(LETTERS, row.id), "is not a letter from a to f");
            total += row.chance("chance");
        }
        // A total below 1 is allowed here, unlike in the rarity rows.
        requireOf("variations", total <= 1 + CHANCE_TOLERANCE, "the chances add up to more than 1");
    }

    void checkRarity() const {
        const std::vector<Row> rows = rowsOf("rarity", member(config, "rarity"), "level");
        std::set<int> levels;
        for (const Row& row : rows) {
            // Compares levels as numbers, which the text ids of rowsOf do not do.
            row.require(levels.insert(row.whole("level", 1, levelCount)).second, "the level has two rows");
            // The plain chance and the six letters share the whole: 0.7 and six times 0.05 add up
            // to 1.
            double total = row.chance("chance");
            for (char letter : LETTERS) total += row.chance(fmt::format("chance_{}", letter));
            row.require(std::abs(total - 1) <= CHANCE_TOLERANCE, "the chances must add up to 1");
        }
        // The levels are distinct and lie from 1 to levelCount, so an equal count leaves no gap.
        requireOf("rarity", std::ssize(levels) == levelCount, "must have one row per level");
    }

    // Fills detailLevels, which must be complete before the first gift or wonder looks up its
    // details.
    void checkDetails() {
        for (const Row& row : rowsOf("variations_details", member(config, "variations_details"), "unique_id")) {
            row.words("name-en_US");
            detailLevels.emplace(row.whole("unique_id", 1, MOST_WHOLE),
                                 row.whole("level_req", 1, lastPhoenixedLevel()));
        }
    }

    // Follows a key that holds the id of a details row. A dangling id throws, so some callers use
    // it for that check alone and drop the level.
    int detailLevel(const Row& row, const std::string& key) const {
        const auto found = detailLevels.find(row.whole(key, 1, MOST_WHOLE));
        row.require(found != detailLevels.end(), fmt::format("\"{}\" names no details row", key));
        return found->second;
    }

    // Answers the level of the regular, which its details decide.
    int checkFamily(const Row& row, int firstId) {
        // Each kind has its own block of ids: 1001 to 1999 for items, 2001 to 2999 for challenges
        // and 3001 to 3999 for dealt wonders.
        const std::string id = std::to_string(row.whole("unique_id", firstId, firstId + 998));
        // "01001" reads as 1001 but fails here. The text form matters because ids serve as text
        // keys in the sets, the challenge map and the deck.
        row.require(id == row.id, "the id must be plain digits");
        row.words("name");
        // A challenge passes here twice, as a gift and as a wonder; the set simply keeps one
        // entry.
        collectibleIds.insert(id);
        for (char letter : LETTERS) {
            detailLevel(row, fmt::format("variation_{}", letter));
            collectibleIds.insert(id + letter);
        }
        return detailLevel(row, "base");
    }

    // The large pictures of all folders share one folder on the asset host.
    void claimPicture(const Row& row, const std::string& name) {
        row.require(isPlainName(name), "a picture name may only hold letters, digits, \"_\" and \"-\"");
        // The set spans items, challenges and dealt wonders. Challenge wonders claim nothing,
        // since they reuse the picture of their challenge.
        row.require(pictures.insert(name).second, fmt::format("the picture name \"{}\" is used twice", name));
    }

    int checkGift(const Row& row, int firstId) {
        const int level = checkFamily(row, firstId);
        // The row repeats the level of its regular's details, and the bound on it also keeps gifts
        // within the playable levels.
        row.require(row.whole("level_req", 1, levelCount) == level, "\"level_req\" differs from its details");
        for (const char* key : {"cost_sender", "cost_increase", "reward_sender", "reward_receiver"}) {
            row.requirePositiveAmount(key);
        }
        claimPicture(row, row.words("asset"));
        return level;
    }

    void checkItems() {
        int previousLevel = 1;
        bool hasInvitationGift = false;
        for (const Row& row : rowsOf("items", member(member(config, "gifts"), "items"), "unique_id")) {
            const int level = checkGift(row, 1001);
            // Equal levels may follow each other; only a step down is a fault.
            row.require(level >= previousLevel, "items must ascend by level");
            previousLevel = level;
            // Once found, the gift stays found. The same id at a higher level does not count.
            hasInvitationGift |= row.id == std::to_string(INVITATION_GIFT_ID) && level == 1;
        }
        requireOf("items", hasInvitationGift, fmt::format("item {} must exist at level 1", INVITATION_GIFT_ID));
    }

    void checkChallenges() {
        int firstLevel = MOST_WHOLE;
        for (const Row& row : rowsOf("challenges", member(member(config, "gifts"), "challenges"), "unique_id")) {
            // Challenges need not be sorted, so the lowest level is searched over all rows.
            firstLevel = std::min(firstLevel, checkGift(row, 2001));
            row.requirePositiveAmount("difficulty");
            // Kept for checkWonders, which compares these values with the challenge's wonder row.
            unplayedChallenges[row.id] = {row.words("asset"), row.amount("reward_receiver")};
        }
        requireOf("challenges", firstLevel < LAST_GOAL_LEVEL,
                  fmt::format("the first must unlock before level {}", LAST_GOAL_LEVEL));
    }

    // Splits the list in two: auto-triggered wonders are dealt from the deck, and each other row
    // must pair with one challenge.
    void checkWonders() {
        int previousLevel = 1;
        for (const Row& row : rowsOf("wonders", member(member(config, "wonders"), "list"), "unique_id")) {
            const int level = row.whole("level_min", 1, lastPhoenixedLevel());
            row.require(level >= previousLevel, "the list must ascend by \"level_min\"");
            previousLevel = level;
            checkMotion(row);
            if (row.flag("auto_trigger")) {
                checkDealtWonder(row);
            } else {
                checkChallengeWonder(row);
            }
        }
        // Paired challenges have been erased, so whatever is left has no wonder. The first in text
        // order is reported.
        if (!unplayedChallenges.empty()) {
            throw ConfigFault{"challenges", unplayedChallenges.begin()->first, "has no row in the wonders' list"};
        }
        requireOf("wonders", hasDailyWonder, "one wonder of level 1 must be \"in_background_only\"");
    }

    // "sun,moon" gives "sun". An empty text has already been refused by words().
    static std::string firstPicture(const Row& row) { return text::split(row.words("asset_ids"), ",").front(); }

    void checkDealtWonder(const Row& row) {
        const int level = checkFamily(row, 3001);
        // Only the first dealt wonder finds the list empty, so this test must come before the
        // push_back below.
        row.require(!dealtWonderIds.empty() || row.number("animation_id") == 1,
                    "the first wonder is the tutorial's and must use pattern 1");
        row.require(row.number("next_delay") >= 1, "\"next_delay\" must be at least 1");
        row.require(row.number("lps_factor") >= 1, "\"lps_factor\" must be at least 1");
        claimPicture(row, firstPicture(row));
        dealtWonderIds.push_back(row.id);
        // The level comes from the details of the regular, not from "level_min".
        hasDailyWonder |= row.flag("in_background_only") && level == 1;
    }

    void checkChallengeWonder(const Row& row) {
        const auto found = unplayedChallenges.find(row.id);
        row.require(found != unplayedChallenges.end(), "is neither auto-triggered nor a challenge");
        checkFamily(row, 2001);
        row.require(firstPicture(row) == found->second.picture, "its picture differs from its challenge's");
        // The reward was read with its commas removed, so "1,500" there matches 1500 here.
        row.require(row.number("lps_factor") == found->second.reward,
                    "\"lps_factor\" differs from its challenge's \"reward_receiver\"");
        // Erasing marks the challenge as paired. The iterator is invalid from here on.
        unplayedChallenges.erase(found);
    }

    static void checkMotion(const Row& row) {
        const int pattern = row.whole("animation_id", 1, 10);
        // 8 is a gap in the pattern numbers. The text must be plain digits as well, so "03" is
        // refused.
        row.require(pattern != 8 && toText(member(row.data, "animation_id")) == std::to_string(pattern),
                    "\"animation_id\" names no pattern");
        row.require(row.number("duration") > 0, "\"duration\" must be above 0");
        row.require(row.number("size_factor") > 0, "\"size_factor\" must be above 0");
        row.require(row.optionalNumber("delay") >= 0, "\"delay\" must not be negative");
        // Called for its check alone: a rotation may be missing but must be a number when given.
        row.optionalNumber("rotation");
        // No values means no bounce; a strength without its time is a fault.
        row.require(row.numbers("bounce").size() != 1, "\"bounce\" must be \"strength,time\"");
        row.whole("to_catch", 1, MOST_REPEATS);
        row.whole("direction_id", 1, 4);
        if (isOneOf(pattern, {2, 3, 5})) row.whole("count", 1, MOST_REPEATS);
        // Only pattern 3 gives up part of its vertical range to a wave.
        if (isOneOf(pattern, {2, 3, 4, 5, 10})) checkRoom(row, pattern == 3 ? waveShare(row) : 0);
    }

    static double waveShare(const Row& row) {
        const std::vector<double> wave = row.numbers("custom_values");
        // The size is tested first, so the two values are read only when they exist.
        row.require(wave.size() >= 2 && wave[0] >= 0 && wave[1] >= 1 && wave[1] <= MOST_REPEATS,
                    "pattern 3 needs two custom values: a share of the range and a number of half-waves");
        return wave[0];
    }

    // With a range of 0.5 and a share of 0.2, 0.5 * 0.8 * 960 = 384 pixels remain, enough for a
    // size factor of 1.5, which needs 300. A share of 1 leaves nothing and fails.
    static void checkRoom(const Row& row, double shareTaken) {
        const double room = row.chance("rangeY") * (1 - shareTaken) * SHORTEST_STAGE;
        row.require(room >= COLLECTIBLE_SIDE * row.number("size_factor"), "\"rangeY\" leaves no room for the picture");
    }

    void checkDeck() const {
        const Json& deck = member(member(config, "wonders"), "wonders_deck");
        std::set<size_t> levelsDealt;
        for (const std::string& id : dealtWonderIds) {
            const Row row{"wonders_deck", id, asArray(member(deck, id))};
            // Entry i holds the copies for level i + 1. Entries beyond the last level are ignored.
            for (size_t i = 0; i < row.data.size() && i < static_cast<size_t>(levelCount); ++i) {
                const double copies = toNumber(row.data[i]);
                // NaN fails both comparisons and is refused with the rest.
                row.require(copies >= 0 && copies <= MOST_REPEATS,
                            fmt::format("copies must be numbers from 0 to {}", MOST_REPEATS));
                // A fraction such as 0.5 is accepted but does not count as a copy.
                if (copies >= 1) levelsDealt.insert(i);
            }
        }
        // The set holds distinct level indexes, so this count proves that each level has at least
        // one wonder to deal.
        requireOf("wonders_deck", std::ssize(levelsDealt) == levelCount, "is empty at some level");
    }

    void checkLevels(const std::vector<Row>& levels) const {
        int number = 0;
        double previousThreshold = 0;
        for (const Row& row : levels) {
            // The counter rises with each row, so a gap, a repeat or a swap shows at once.
            row.require(row.number("level") == ++number, "levels must be numbered in order from 1");
            const double threshold = row.amount("xp_req");
            // 0, 100, 250 passes; 0, 100, 100 does not.
            row.require(number == 1 ? threshold == 0 : threshold > previousThreshold,
                        "thresholds must rise strictly from 0");
            previousThreshold = threshold;
            row.require(collectibleIds.contains(toText(member(row.data, "level_up_display"))),
                        "\"level_up_display\" names no collectible");
        }
    }

    const Json& config;
    int levelCount = 0;
    // From the id of a details row to its level.
    std::map<int, int> detailLevels;
    // Gifts and wonders, each with its plain id and its six lettered ones.
    std::set<std::string> collectibleIds;
    std::set<std::string> pictures;
    // Challenges whose wonder row has not been met yet.
    std::map<std::string, Challenge> unplayedChallenges;
    // In list order; checkDeck looks up each one's copies.
    std::vector<std::string> dealtWonderIds;
    bool hasDailyWonder = false;
};

}  // namespace

// Gives "items: 1001: reason" for a row and "items: reason" for a section.
std::string ConfigFault::toString() const {
    return section + ": " + (id.empty() ? "" : id + ": ") + reason;
}

// Each call makes a new Checker, because its sets and maps fill up during a run.
std::optional<ConfigFault> findConfigFault(const platform::Json& config) {
    try {
        Checker(config).run();
        return std::nullopt;
    } catch (const ConfigFault& fault) {
        return fault;
    }
}

}  // namespace logic
