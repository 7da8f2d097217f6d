/*
 * Converts pictures between PNG or JPEG bytes and an array of RGBA pixels, and makes scaled
 * copies, leaving the formats and the filtering to the stb libraries. Decoding checks the
 * signature, the length and the claimed dimensions before it unpacks anything. A bitmap without
 * pixels encodes to an empty string and scales to another empty one.
 */
#include "platform/core/Bitmap.h"

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <climits>
#include <cstring>
#include <memory>

#include "platform/core/Numbers.h"

namespace platform {

namespace {

constexpr int CHANNELS = 4;

// The decoder knows more formats, which a server has no business sending.
bool isPngOrJpeg(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
}

}  // namespace

Bitmap::Bitmap(int width, int height, uint32_t argb)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height * CHANNELS) {
    // The vector starts out zeroed, which already is colour 0. An empty bitmap has no first pixel
    // to set.
    if (argb == 0 || pixels.empty()) return;
    setPixel(0, 0, argb);
    for (size_t at = CHANNELS; at < pixels.size(); at += CHANNELS) std::memcpy(&pixels[at], pixels.data(), CHANNELS);
}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
    // The decoder takes the length as an int, so a longer input cannot be passed on.
    if (!isPngOrJpeg(bytes) || bytes.size() > INT_MAX) return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    // Reads only the header, so an oversized picture is refused before memory is taken for its
    // pixels. At the largest size allowed those need 4096 * 4096 * 4 bytes, or 64 MiB.
    if (!stbi_info_from_memory(data, size, &width, &height, nullptr)) return std::nullopt;
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE) return std::nullopt;

    // Asking for four channels gives every file the same layout; a JPEG, which has no alpha, comes
    // out opaque. The pointer frees the decoder's buffer on each way out.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(data, size, &width, &height, nullptr, CHANNELS), stbi_image_free);
    if (!decoded) return std::nullopt;
    Bitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.pixels.assign(decoded.get(), decoded.get() + static_cast<size_t>(width) * height * CHANNELS);
    return bitmap;
}

std::string Bitmap::encodePng() const {
    std::string png;
    if (pixels.empty()) return png;
    const auto append = [](void* out, void* bytes, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), size);
    };
    stbi_write_png_to_func(append, &png, width, height, CHANNELS, pixels.data(), width * CHANNELS);
    return png;
}

Bitmap Bitmap::scaled(double factor) const {
    Bitmap result(truncateToInt(width * factor), truncateToInt(height * factor));
    if (pixels.empty() || result.pixels.empty()) return result;
    constexpr int alphaChannel = 3;
    const auto scale = static_cast<float>(factor);
    // Passes the factor itself, not the ratio of the sizes. A width of 10 at 0.25 gives 2 pixels,
    // and fitting all 10 into them would scale by 0.2.
    stbir_resize_subpixel(pixels.data(), width, height, 0, result.pixels.data(), result.width, result.height, 0,
                          STBIR_TYPE_UINT8, CHANNELS, alphaChannel, 0, STBIR_EDGE_CLAMP, STBIR_EDGE_CLAMP,
                          STBIR_FILTER_DEFAULT, STBIR_FILTER_DEFAULT, STBIR_COLORSPACE_SRGB, nullptr, scale, scale, 0,
                          0);
    return result;
}

uint32_t Bitmap::pixel(int x, int y) const {
    const uint8_t* rgba = &pixels[(static_cast<size_t>(y) * width + x) * CHANNELS];
    // Alpha is widened to unsigned first, as shifting 128 or more by 24 would not fit a signed
    // int. The caller must keep x and y inside the picture.
    return uint32_t{rgba[3]} << 24 | rgba[0] << 16 | rgba[1] << 8 | rgba[2];
}

// Each assignment keeps the low byte: 0x80FF0000 is stored as 255, 0, 0, 128. The coordinates must
// lie inside the picture.
void Bitmap::setPixel(int x, int y, uint32_t argb) {
    uint8_t* rgba = &pixels[(static_cast<size_t>(y) * width + x) * CHANNELS];
    rgba[0] = argb >> 16;
    rgba[1] = argb >> 8;
    rgba[2] = argb;
    rgba[3] = argb >> 24;
}

}  // namespace platform
