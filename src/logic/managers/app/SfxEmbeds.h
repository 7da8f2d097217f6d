#pragma once

#include <map>
#include <string>

namespace logic {

// The sounds shipped with the app.
struct SfxEmbeds {
    static constexpr auto MUSIC = "MUSIC";

    // Each id's file in the application folder.
    static const std::map<std::string, std::string>& files();
};

}  // namespace logic
