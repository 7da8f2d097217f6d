#pragma once

#include <string>

#include "platform/display/DisplayObject.h"

namespace platform {

// How a text is set: `{"Heading", 32, 0x212121, Align::Left}`. Sizes are in stage pixels.
struct TextFormat {
    std::string font;  // The name of an outline or bitmap font of `fonts`.
    double size = 12;
    uint32_t color = 0x000000;
    Align align = Align::Center;
    double leading = 0;  // Added between lines; may be negative.

    bool operator==(const TextFormat&) const = default;
};

}  // namespace platform
