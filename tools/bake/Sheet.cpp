/*
 * Packs pictures into one bitmap and records where each landed. Every picture gets a box enlarged
 * by its borders, stb_rect_pack places the boxes, and the sheet is cut to the height they reach.
 * Each picture is then pasted with its edge pixels repeated outwards.
 */
#include "bake/Sheet.h"

#include <stb_rect_pack.h>

#include <algorithm>

namespace bake {

using platform::Bitmap;

namespace {

// Wide enough to survive the sheet's being halved on a small screen.
constexpr int BORDER = 4;

// Even corners keep edges sharp in a halved sheet.
int withBorders(int side) {
    // An odd side gains a pixel: 5 and 6 both give 14, that is 6 plus two borders of 4.
    return side + side % 2 + 2 * BORDER;
}

void paste(const Bitmap& picture, Sheet::Place place, Bitmap& sheet) {
    // An empty picture has no edge to repeat, and std::clamp would get an upper bound of -1.
    if (picture.pixels.empty()) return;
    for (int y = -BORDER; y < picture.height + BORDER; ++y) {
        for (int x = -BORDER; x < picture.width + BORDER; ++x) {
            const uint32_t pixel =
                picture.pixel(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
            sheet.setPixel(place.x + x, place.y + y, pixel);
        }
    }
}

}  // namespace

std::optional<Sheet> Sheet::pack(const std::vector<Bitmap>& pictures, int width) {
    std::vector<stbrp_rect> boxes;
    for (const Bitmap& picture : pictures)
        boxes.push_back({.w = withBorders(picture.width), .h = withBorders(picture.height)});

    stbrp_context packer;
    std::vector<stbrp_node> skyline(width);
    stbrp_init_target(&packer, width, MAX_SIDE, skyline.data(), width);
    if (!stbrp_pack_rects(&packer, boxes.data(), static_cast<int>(boxes.size()))) return std::nullopt;

    int height = 2;
    for (const stbrp_rect& box : boxes) height = std::max(height, box.y + box.h);
    Sheet sheet{Bitmap(width, height)};
    for (size_t i = 0; i < pictures.size(); ++i) {
        // The packer keeps the order of the boxes, so box i still belongs to picture i.
        sheet.places.push_back({boxes[i].x + BORDER, boxes[i].y + BORDER});
        paste(pictures[i], sheet.places.back(), sheet.bitmap);
    }
    return sheet;
}

}  // namespace bake
