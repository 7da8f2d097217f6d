#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/core/Geometry.h"

namespace platform {

// A linear map of premultiplied (red, green, blue, alpha), row by row.
using ColorMatrix = std::array<float, 16>;

// An effect on a display object and everything in it: `icon->setFilter(Filter::saturation(-1))`.
struct Filter {
    // A blur of 1 reaches about 8 stage pixels, and the reach grows with its square root.
    static Filter glow(uint32_t color, double alpha = 1, double blur = 1);
    // The angle is in radians, clockwise from the right, and does not turn with the object.
    static Filter dropShadow(double distance = 4, double angle = 0.785, uint32_t color = 0x000000, double alpha = 0.5,
                             double blur = 1);
    // 0 changes nothing; -1 is greyscale.
    static Filter saturation(double amount);
    // 0 changes nothing; -1 is flat grey with the alpha kept.
    static Filter contrast(double amount);

    bool operator==(const Filter&) const = default;

    // A blurred silhouette behind the object.
    struct Halo {
        uint32_t color = 0;
        double alpha = 1;
        double blur = 1;
        Point offset;

        bool operator==(const Halo&) const = default;
    };

    std::optional<Halo> halo;
    std::optional<ColorMatrix> colorMatrix;
};

}  // namespace platform
