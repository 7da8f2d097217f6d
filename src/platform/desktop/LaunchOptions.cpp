/*
 * Turns the command line into `LaunchOptions`, with the environment supplying the locale when no
 * flag does. CLI11 first collects the raw texts; the size, the settings file and the locale are
 * converted only after the whole line has parsed. Bad input ends in a `LaunchError`, while an
 * answered --help or --version gives no options at all.
 */
#include "platform/desktop/LaunchOptions.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "platform/core/Bitmap.h"
#include "platform/core/Files.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/desktop/LaunchError.h"

namespace platform {

namespace {

constexpr int MIN_SIDE = 160;

// The order is that of POSIX: LC_ALL overrides LC_MESSAGES, which overrides LANG. A variable set
// to nothing counts as unset.
std::string environmentLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* name = std::getenv(variable);
        if (name && *name) return name;
    }
    return {};
}

void readSize(const std::string& size, LaunchOptions& options) {
    const auto sides = text::split(size, "x");
    // Text of any other form leaves both sides at 0, which the check below turns away with the
    // same message.
    if (sides.size() == 2 && size.find_first_not_of("0123456789x") == size.npos) {
        options.width = truncateToInt(textToNumber(sides[0]));
        options.height = truncateToInt(textToNumber(sides[1]));
    }
    // Three tests bound both sides: the height is at least the width, so it needs no minimum, and
    // the width no maximum.
    if (options.width < MIN_SIDE || options.height < options.width || options.height > Bitmap::MAX_SIDE) {
        throw LaunchError(fmt::format("--size needs a portrait size such as 640x1136, with sides from {} to {}",
                                      MIN_SIDE, Bitmap::MAX_SIDE));
    }
}

Settings readSettings(const Path& file) {
    const auto document = files::read(file);
    if (!document) throw LaunchError("cannot read the settings file " + file.string());
    auto parsed = Settings::parse(*document);
    if (const auto* problem = std::get_if<std::string>(&parsed)) {
        throw LaunchError("cannot use the settings file " + file.string() + ": " + *problem);
    }
    auto& settings = std::get<Settings>(parsed);
    if (!settings.trustedCertificate.empty()) {
        // A relative certificate path counts from the settings file, not the working folder:
        // `ca.pem` named in `/etc/game/settings` is `/etc/game/ca.pem`. An absolute one replaces
        // the folder and stays as it is.
        settings.trustedCertificate = std::filesystem::absolute(file).parent_path() / settings.trustedCertificate;
    }
    return settings;
}

}  // namespace

std::optional<LaunchOptions> LaunchOptions::parse(int argc, const char* const* argv, const std::string& version) {
    LaunchOptions options;
    std::string dataDir;
    std::optional<std::string> settingsFile;
    std::optional<std::string> size;
    std::string locale = environmentLocale();

    // CLI11 takes an empty answer from a check as a pass and other text as the error.
    const auto notBlank = [](const std::string& value) { return text::trim(value).empty() ? "must not be empty" : ""; };
    CLI::App app("ZindyKiv: tap for luck, send gifts, catch wonders, complete the collection.", "zindykiv");
    app.add_option("--data-dir", dataDir, "Keep all of the game's files under this folder")
        ->type_name("DIR")
        ->check(notBlank);
    app.add_option("--settings", settingsFile, "Read server addresses and other settings from this file")
        ->type_name("FILE");
    app.add_option("--account", options.account, "Sign in as this local account")->type_name("NAME")->check(notBlank);
    app.add_option("--size", size, "The size of the window in pixels")->type_name("WxH");
    app.add_option("--locale", locale, "The language, such as en-US or fr-FR")->type_name("ID")->check(notBlank);
    app.set_version_flag("--version", "ZindyKiv " + version, "Print the version and exit");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        // `CLI::Success` derives from `CLI::ParseError`, so it must be caught first. `exit` prints
        // the help or version text.
        app.exit(answered);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw LaunchError(error.what());
    }

    // Made absolute, so that a later change of the working folder cannot move it.
    if (!dataDir.empty()) options.dataDir = std::filesystem::absolute(dataDir);
    if (size) readSize(*size, options);
    if (settingsFile) options.settings = readSettings(*settingsFile);
    options.locale = localeFromPosixName(locale);
    return options;
}

std::string localeFromPosixName(std::string_view name) {
    // Drops the encoding and the modifier: "de_DE@euro" becomes "de_DE" and then "de-DE", and
    // "C.UTF-8" becomes "C", which counts as en-US.
    name = name.substr(0, name.find_first_of(".@"));
    return name.empty() || name == "C" || name == "POSIX" ? "en-US" : text::replaceAll(name, "_", "-");
}

}  // namespace platform
