/*
 * Chooses an embedded launch picture by the screen's size and shows it as an image. On another
 * system, at an unknown size or when decoding fails, the container stays empty.
 */
#include "ui/graphics/SplashScreen.h"

#include "logic/utils/DeviceUtils.h"
#include "platform/core/Bitmap.h"
#include "platform/core/Files.h"
#include "platform/core/Host.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "ui/utils/Metrics.h"

namespace ui {

SplashScreen::SplashScreen() {
    if (!DeviceUtils::isiOS()) return;
    const DeviceFacts& device = host().device();
    // Under Windows the stage's size stands in for the device's screen.
    const bool simulated = text::contains(device.os, "Windows");
    const std::string file = simulated ? pictureFor(sW(), sH()) : pictureFor(device.screenWidth, device.screenHeight);
    if (file.empty()) return;
    if (auto picture = Bitmap::decode(files::readEmbedded(file).value_or(""))) {
        add<Image>(Texture::fromBitmap(std::move(*picture)));
    }
}

std::string SplashScreen::pictureFor(double width, double height) {
    constexpr double ANY = 0;
    constexpr struct {
        double width;
        double height;
        const char* file;
    } PICTURES[] = {
        {320, ANY, IPHONE3}, {640, 960, IPHONE4}, {640, 1136, IPHONE5}, {768, ANY, IPAD}, {1536, ANY, IPAD5}};

    for (const auto& picture : PICTURES) {
        // Sizes must match exactly: 640 x 1136 finds `IPHONE5`, while 640 x 1000 finds nothing.
        // For 320, 768 and 1536 the width alone decides.
        if (picture.width == width && (picture.height == ANY || picture.height == height)) return picture.file;
    }
    return {};
}

}  // namespace ui
