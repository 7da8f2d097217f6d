#pragma once

#include <optional>
#include <vector>

#include "platform/core/Bitmap.h"

namespace bake {

// Many pictures packed into one. Each is surrounded by copies of its edge pixels, so that a picture that is
// stretched or shrunk never shows its neighbours.
struct Sheet {
    static constexpr int MAX_SIDE = 2048;

    struct Place {
        int x = 0;
        int y = 0;
    };

    // None when they do not fit `width` by MAX_SIDE pixels.
    static std::optional<Sheet> pack(const std::vector<platform::Bitmap>& pictures, int width = MAX_SIDE);

    platform::Bitmap bitmap;
    // The top-left corner of each picture, in the order given.
    std::vector<Place> places;
};

}  // namespace bake
