#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A picture in memory: rows from the top, four bytes a pixel (red, green, blue, alpha), not premultiplied.
struct Bitmap {
    // No picture of the game is wider or higher; a file that claims to be is refused.
    static constexpr int MAX_SIDE = 4096;

    Bitmap() = default;
    Bitmap(int width, int height, uint32_t argb = 0);

    // Reads a PNG or a JPEG.
    static std::optional<Bitmap> decode(std::string_view bytes);
    std::string encodePng() const;
    // By exactly that factor: the part of a pixel that is left over at the right and the bottom is cut off.
    Bitmap scaled(double factor) const;

    // Pixels as 0xAARRGGBB.
    uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, uint32_t argb);

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

}  // namespace platform
