#include "platform/desktop/extensions/ShareExtension.h"

#include <fmt/format.h>

#include "platform/core/EventLoop.h"
#include "platform/core/Files.h"
#include "platform/core/Host.h"

namespace platform {
namespace {

// Named after the moment, and numbered when that is not enough.
Path unusedPictureFile() {
    const auto now = loop().clock().localDate(loop().clock().wallTime());
    const auto stem =
        fmt::format("{}-{:02}-{:02}_{:02}{:02}{:02}", now.year, now.month, now.day, now.hour, now.minute, now.second);
    const auto folder = host().folders().storage / "shared";
    auto file = folder / (stem + ".png");
    for (int number = 2; files::exists(file); ++number) file = folder / fmt::format("{}-{}.png", stem, number);
    return file;
}

void tell(const std::string& title, const std::string& message) {
    host().log("[Share] " + title + ": " + message);
    if (const auto alert = host().extension(extensionId::ALERT)) alert->call("showAlert", {title, message, "OK"});
}

void share(const std::string& text, const Json& picture) {
    if (!picture.is_binary()) return;
    const bool french = host().device().locale == "fr-FR";
    const auto& png = picture.get_binary();
    const auto file = unusedPictureFile();
    auto error = files::write(file, std::string(png.begin(), png.end()));
    if (!error) error = files::write(Path(file).replace_extension(".txt"), text + "\n");
    if (error) return tell(french ? "Image non enregistrée" : "Picture not saved", error.message());
    tell(french ? "Image enregistrée" : "Picture saved", file.string());
}

}  // namespace

void ShareExtension::init() {
    on("isSupported", [] { return true; });
    on("showShare", [](const Json& args) { share(textAt(args, 0), element(args, 1)); });
}

}  // namespace platform
