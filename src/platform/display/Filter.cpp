/*
 * Builds plain filter values: the glow and the shadow fill in a halo, the other two a colour
 * matrix. The matrix is stored row by row, so `row * 4 + 3` holds the share of alpha that goes
 * into a colour.
 */
#include "platform/display/Filter.h"

#include <cmath>

namespace platform {

Filter Filter::glow(uint32_t color, double alpha, double blur) {
    return dropShadow(0, 0, color, alpha, blur);
}

Filter Filter::dropShadow(double distance, double angle, uint32_t color, double alpha, double blur) {
    return {.halo = Halo{color, alpha, blur, Point{std::cos(angle), std::sin(angle)} * distance}};
}

Filter Filter::saturation(double amount) {
    constexpr float LUMINANCE[] = {0.299f, 0.587f, 0.114f};
    const auto kept = static_cast<float>(1 + amount);
    ColorMatrix matrix{};
    for (int row = 0; row < 3; ++row) {
        // The weights add up to 1, and so does each colour row, which leaves greys unchanged. At
        // -1 `kept` is 0 and the three rows yield the same grey.
        for (int column = 0; column < 3; ++column) matrix[row * 4 + column] = (1 - kept) * LUMINANCE[column];
        matrix[row * 4 + row] += kept;
    }
    matrix.back() = 1;
    return {.colorMatrix = matrix};
}

Filter Filter::contrast(double amount) {
    // At -0.5 a colour c becomes c / 2 + alpha / 4, so mid-grey, alpha / 2, stays put.
    const auto kept = static_cast<float>(1 + amount);
    ColorMatrix matrix{};
    for (int row = 0; row < 3; ++row) {
        matrix[row * 4 + row] = kept;
        // The colours are premultiplied, so mid-grey is half the alpha.
        matrix[row * 4 + 3] = (1 - kept) / 2;
    }
    matrix.back() = 1;
    return {.colorMatrix = matrix};
}

}  // namespace platform
