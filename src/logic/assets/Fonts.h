#pragma once

#include "logic/Prelude.h"

namespace logic {

// The names by which text formats ask for the game's fonts.
struct Fonts {
    // Bitmap fonts, for figures that change in every frame.
    static constexpr auto LUCK_ANIMATION = "LuckAnimation";
    static constexpr auto AVENIR_MEDIUM_BITMAP = "AvenirMediumBitmap";

    static constexpr auto AVENIR_ROMAN = "AvenirRoman";
    static constexpr auto AVENIR_BLACK = "AvenirBlack";
    static constexpr auto AVENIR_MEDIUM = "AvenirMedium";
    static constexpr auto AVENIR_BOOK = "AvenirBook";
    static constexpr auto AVENIR_HEAVY = "AvenirHeavy";
    static constexpr auto AVENIR_LIGHT = "AvenirLight";
    static constexpr auto KLINIC = "Klinic";
    static constexpr auto KLINIC_BOOK = "KlinicBook";
    static constexpr auto KLINIC_BOLD = "KlinicBold";

    // Registers them all.
    static void init();
};

}  // namespace logic
