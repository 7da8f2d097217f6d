/*
 * Gives the game its view of the Linux desktop: device facts, folders, settings, keys, sound,
 * extensions, memory use and a log. Most of it is gathered once in the constructor from the launch
 * options and the data folder, and then handed out by reference. Memory use is measured afresh at
 * each call.
 */
#include "platform/desktop/DesktopHost.h"

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

#include "platform/core/Http.h"
#include "platform/core/Text.h"
#include "platform/desktop/AlertExtension.h"
#include "platform/desktop/extensions/DesktopExtensions.h"

namespace platform {

namespace {

// The phone for which the layout was drawn. A window of another width is that phone at another density.
constexpr double REFERENCE_WIDTH = 640;
// The density grows with the width: a window 640 wide reports 326 dpi, one 1280 wide reports 652.
constexpr double REFERENCE_DPI = 326;

std::string systemName() {
    utsname name{};
    return ::uname(&name) == 0 ? fmt::format("{} {}", name.sysname, name.release) : "Linux";
}

DeviceFacts describeDevice(const LaunchOptions& options, const std::string& appVersion) {
    const std::string os = systemName();
    return {.manufacturer = options.settings.manufacturer,
            .os = os,
            .locale = options.locale,
            .summary = encodeForm({{"M", options.settings.manufacturer},
                                   {"OS", os},
                                   {"R", fmt::format("{}x{}", options.width, options.height)},
                                   {"L", options.locale}}),
            .runtimeVersion = "Desktop " + appVersion,
            .appVersion = appVersion,
            .screenWidth = options.width,
            .screenHeight = options.height,
            .dpi = REFERENCE_DPI * options.width / REFERENCE_WIDTH};
}

}  // namespace

// Members are initialised in the order the class declares them, so `paths` must stay declared
// before `sound`, which reads it.
DesktopHost::DesktopHost(const LaunchOptions& options, const DataFolder& data, const std::string& appVersion,
                         const AlertFonts& alertFonts, AlertScale alertScale)
    : facts(describeDevice(options, appVersion)),
      paths(data.folders()),
      configured(options.settings),
      keys(data.root() / "sealing.key"),
      sound(paths.application),
      extensions(makeDesktopExtensions(options.account)) {
    extensions[extensionId::ALERT] = make<AlertExtension>(alertFonts, alertScale);
}

// The kernel counts `statm` in pages, hence the page size. Shared pages, such as library code, are
// left out. If the file cannot be read the counts stay 0.
MemoryUse DesktopHost::memoryUse() const {
    int64_t allPages = 0;
    int64_t residentPages = 0;
    int64_t sharedPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages >> sharedPages;
    return {.process = (residentPages - sharedPages) * ::sysconf(_SC_PAGESIZE),
            .heap = static_cast<int64_t>(::mallinfo2().uordblks)};
}

Ptr<Extension> DesktopHost::extension(const std::string& id) {
    const auto found = extensions.find(id);
    // Looked up with `find`, since `[]` would add an empty entry for each unknown id.
    return found == extensions.end() ? nullptr : found->second;
}

void DesktopHost::openUrl(const std::string& url) {
    // SDL hands an address to the system's opener, which would also take a `file:` address, so the
    // scheme is checked first.
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        log("Cannot open an address that is not a web address: " + url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        log(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
    }
}

void DesktopHost::log(const std::string& line) {
    // Like a phone's log: a server's whole answer would flood the terminal.
    constexpr size_t LONGEST_LINE = 1000;
    // A UTF-8 character has at most four bytes, so the first 4000 bytes hold enough for 1000
    // characters, and the rest of a huge line is not looked at.
    const std::string shown =
        text::substring(std::string_view(line).substr(0, 4 * LONGEST_LINE), 0, LONGEST_LINE) + '\n';
    std::fwrite(shown.data(), 1, shown.size(), stderr);
}

}  // namespace platform
