#pragma once

#include "logic/Prelude.h"
#include "platform/core/Json.h"
#include "platform/core/Object.h"

namespace logic {

// One entry of the upgrades catalogue.
class UpgradeModel : public Object {
public:
    // The parameters of the effect. Each type reads its own.
    struct Config {
        double days = 0;    // alwaysZindy
        double factor = 0;  // fastForward: hours of production.
        int total = 0;      // packs
        int rare = 0;
        int ultraRare = 0;
    };

    UpgradeModel(std::string type, std::string id, std::string iconId = {}, const Json& config = {});

    // The type's name in analytics; empty for the bot's repair and the smart-match renewal.
    std::string bundle() const;

    std::string type;
    std::string id;
    std::string name;
    std::string description;
    std::string iconId;
    Config config;
};

using UpgradeList = std::vector<Ptr<UpgradeModel>>;

}  // namespace logic
