/*
 * Reads the economy file into curves, plain numbers and variations, and evaluates them. Missing or
 * mistyped numbers stop the bake with the key at fault. Amounts meant for players go through
 * tidy(), which rounds them to two leading digits.
 */
#include "bake/catalogue/Economy.h"

#include <cmath>

#include "bake/BakeError.h"
#include "bake/Sources.h"
#include "bake/catalogue/Family.h"
#include "platform/core/Numbers.h"

namespace bake {
namespace {

using namespace platform;

double number(const Json& object, const std::string& key) {
    if (!member(object, key).is_number()) throw BakeError(Economy::FILE, key, "must be a number");
    return toNumber(member(object, key));
}

// Only "first" is required. Without "growth" and "power" the curve is flat, as 1 to any power and
// x to the power 0 are both 1.
Economy::Curve curve(const Json& data, const std::string& key) {
    const Json& shape = member(data, key);
    if (!hasMember(shape, "first")) throw BakeError(Economy::FILE, key, "must be a curve with a \"first\" value");
    return {number(shape, "first"), hasMember(shape, "growth") ? number(shape, "growth") : 1,
            hasMember(shape, "power") ? number(shape, "power") : 0};
}

std::vector<Economy::Variation> readVariations(const Json& rows) {
    std::vector<Economy::Variation> list;
    for (const Json& row : asArray(rows)) {
        // The letter follows from the position, so the third row must have the id "c".
        const std::string letter(1, static_cast<char>('a' + list.size()));
        const std::optional<Rgb> colour = parseColour(toText(member(row, "color")));
        if (toText(member(row, "id")) != letter || !colour) {
            throw BakeError(Economy::FILE, letter, "variations go in letter order, each with a colour");
        }
        list.push_back({letter, *colour, number(row, "weight"), truncateToInt(number(row, "levels_later")),
                        number(row, "pack_chance")});
    }
    // Configuration.cpp pairs variations with members by index, so there must be one for each
    // member but the regular.
    if (list.size() != Family::SIZE - 1) throw BakeError(Economy::FILE, "variations", "must list a to f");
    return list;
}

}  // namespace

// At x = 1 the result is "first" itself. With first 10, growth 2 and power 1, x = 3 gives 10 * 4 *
// 3 = 120.
double Economy::Curve::at(double x) const {
    return first * std::pow(growth, x - 1) * std::pow(x, power);
}

Economy Economy::read(const Sources& sources) {
    const Json data = sources.readJson(FILE);
    return {
        .itemRate = curve(data, "item_rate"),
        .itemCostInSeconds = curve(data, "item_cost_in_seconds_of_its_rate"),
        .costIncrease = number(data, "cost_increase"),
        .giftPoints = curve(data, "gift_points"),
        .giftsPerLevel = curve(data, "gifts_per_level"),
        .challengeCostShare = number(data, "challenge_cost_share"),
        .challengePointsShare = number(data, "challenge_points_share"),
        .challengeSecondsByDifficulty = curve(data, "challenge_seconds_by_difficulty"),
        .wonderSeconds = curve(data, "wonder_seconds"),
        .dailyWonderBonus = number(data, "daily_wonder_bonus"),
        .deckCopiesWhileNew = truncateToInt(number(data, "deck_copies_while_new")),
        .deckLevelsWhileNew = truncateToInt(number(data, "deck_levels_while_new")),
        .variationShare = curve(data, "variation_share"),
        .variations = readVariations(member(data, "variations")),
    };
}

// Adds up what the levels below require, so level 1 begins at 0. Only the total is rounded, which
// keeps rounding errors from piling up.
double Economy::threshold(int level) const {
    double points = 0;
    for (int below = 1; below < level; ++below) points += giftPoints.at(below) * giftsPerLevel.at(below);
    return tidy(points);
}

// The step grows tenfold until fewer than 100 steps fit: 1234 has the step 100 and becomes 1200.
// Amounts below 100 are rounded to whole numbers. An infinite amount would keep the loop going for
// ever, hence the check for finite values.
double tidy(double amount) {
    double step = 1;
    while (std::isfinite(amount) && amount >= 100 * step) step *= 10;
    return roundHalfUp(amount / step) * step;
}

}  // namespace bake
