#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace platform {

inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

// floor(value + 0.5).
double roundHalfUp(double value);

// The guarded casts: toward zero, NaN is 0, and a value out of range gives the nearest one in range.
int truncateToInt(double value);
int64_t truncateToInt64(double value);
int floorToInt(double value);
int roundToInt(double value);

// The shortest text that reads back as the number: "15", "0.1", "1e+21", "NaN", "Infinity".
std::string numberToText(double value);
// A decimal or "0x" number between blanks. A blank text is 0; anything else is NaN.
double textToNumber(std::string_view text);

}  // namespace platform
