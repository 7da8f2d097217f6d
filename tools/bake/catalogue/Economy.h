#pragma once

#include <string>
#include <vector>

#include "bake/Colours.h"

namespace bake {

class Sources;

/// The curves of data/catalogue/economy.json, from which every cost, reward, threshold and chance follows.
struct Economy {
    /// first × growth^(x − 1) × x^power, where x is a level unless the curve's name says otherwise.
    struct Curve {
        double first = 0;
        double growth = 1;
        double power = 0;

        double at(double x) const;
    };

    struct Variation {
        std::string letter;
        Rgb colour = 0;
        double weight = 0;    // Its share among the variations that are drawn.
        int levelsLater = 0;  // Than the regular of its family.
        double packChance = 0;
    };

    Curve itemRate;
    Curve itemCostInSeconds;
    double costIncrease = 1;
    Curve giftPoints;
    Curve giftsPerLevel;
    double challengeCostShare = 1;
    double challengePointsShare = 1;
    Curve challengeSecondsByDifficulty;
    Curve wonderSeconds;
    double dailyWonderBonus = 1;
    int deckCopiesWhileNew = 1;
    int deckLevelsWhileNew = 0;
    Curve variationShare;
    std::vector<Variation> variations;

    static constexpr const char* FILE = "data/catalogue/economy.json";
    static Economy read(const Sources& sources);

    double itemCost(double level) const { return itemRate.at(level) * itemCostInSeconds.at(level); }

    /// The gift points from which a level begins.
    double threshold(int level) const;
};

/// A whole number with at most two leading digits that are not 0, as a price tag would have it.
double tidy(double amount);

}  // namespace bake
