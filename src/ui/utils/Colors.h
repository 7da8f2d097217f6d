#pragma once

#include <cstdint>

namespace ui {

// The colours that recur across the interface.
struct Colors {
    static constexpr uint32_t GREEN = 0x50DCB5;        // Luck.
    static constexpr uint32_t ORANGE = 0xFCB728;       // Progress and highlights.
    static constexpr uint32_t GREY_LIGHT = 0x959595;   // Secondary texts.
    static constexpr uint32_t GREY_DARK = 0x585858;    // Body texts.
    static constexpr uint32_t GREY_LOCKED = 0xC5C5C5;  // The labels of tabs that are locked.
    static constexpr uint32_t BLUE = 0x2CAAE1;         // Counts and values.
    static constexpr uint32_t WHITE = 0xFFFFFF;
    static constexpr uint32_t BLACK = 0x000000;
    static constexpr uint32_t BACKDROP = 0xF0F0F0;  // Behind lists; the grey pictures of the atlas match it.
};

}  // namespace ui
