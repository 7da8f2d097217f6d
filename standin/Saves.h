#pragma once

#include <optional>

#include "standin/Database.h"

namespace standin {

// The players' saves, and the rules that keep two devices from overwriting each other's progress.
class Saves {
public:
    explicit Saves(Database& database) : database(database) {}

    // The stored object, with the revision in its "meta"; an empty object when the player has none.
    Json read(const std::string& userId);
    // What other players may see of it.
    Json readPublic(const std::string& userId);

    void switchSession(const std::string& userId, const std::string& device);
    // Replaces the stored object, or answers the code with which the save is rejected.
    std::optional<std::string> submit(const std::string& userId, const Json& save);
    // Replaces the stored object, whatever the session and the revision.
    void overwrite(const std::string& userId, const Json& save, const std::string& device = {});

private:
    Database& database;
};

}  // namespace standin
