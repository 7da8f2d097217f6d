#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Settings.h"

namespace platform {

// What the command line asks for. Reading it changes nothing on disk.
struct LaunchOptions {
    // None when --help or --version has been answered. Throws `LaunchError` for a bad flag or settings file.
    static std::optional<LaunchOptions> parse(int argc, const char* const* argv, const std::string& version);

    std::filesystem::path dataDir;  // Empty: the user's own folders.
    Settings settings;
    std::string account = "Player";
    int width = 0;  // 0: as large as fits the display.
    int height = 0;
    std::string locale;  // "fr-FR"
};

// The locale id of a POSIX locale name: "fr_FR.UTF-8" is "fr-FR".
std::string localeFromPosixName(std::string_view name);

}  // namespace platform
