/*
 * Converts between doubles, integers and text, with fixed answers for NaN, infinity and integers
 * out of range. The integer casts do their rounding first and then pass through `saturate`.
 * `numberToText` takes the shortest digits from `std::to_chars` and lets `placePoint` lay them
 * out, while `textToNumber` strips blanks and one sign before `unsignedToNumber` reads the rest.
 */
#include "platform/core/Numbers.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "platform/core/Text.h"

namespace platform {

namespace {

template <class Int>
Int saturate(double value) {
    using Limits = std::numeric_limits<Int>;
    if (std::isnan(value)) return 0;
    // `>=` matters for int64_t: its maximum becomes 2^63 as a double, one more than fits, and
    // casting that would be undefined.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Int>(value);
}

// `digits` times ten to the power of (point - their count), plain from 1e-6 up to 1e21.
std::string placePoint(std::string digits, int point) {
    const int count = static_cast<int>(digits.size());
    // `point` counts the digits before the decimal point: "15" gives "1.5" for 1, "1500" for 4,
    // "0.015" for -1 and "1.5e-7" for -6.
    if (point > 21 || point <= -6) {
        if (count > 1) digits.insert(1, ".");
        return fmt::format("{}e{:+}", digits, point - 1);
    }
    if (point <= 0) return "0." + std::string(-point, '0') + digits;
    return point >= count ? digits.append(point - count, '0') : digits.insert(point, ".");
}

double unsignedToNumber(const std::string& text) {
    if (text == "Infinity") return HUGE_VAL;
    // Asking for a digit or a point first keeps out what `from_chars` would accept by itself:
    // "inf", "nan" and a second minus, as in "--5".
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.')) return NOT_A_NUMBER;
    const bool hex = text.starts_with("0x") || text.starts_with("0X");
    const char* end = text.data() + text.size();
    double value = 0;
    const auto result = std::from_chars(text.data() + (hex ? 2 : 0), end, value,
                                        hex ? std::chars_format::hex : std::chars_format::general);
    if (result.ptr != end || result.ec == std::errc::invalid_argument) return NOT_A_NUMBER;
    if (result.ec == std::errc::result_out_of_range) return text::contains(text, "-") ? 0 : HUGE_VAL;
    return value;
}

}  // namespace

double roundHalfUp(double value) {
    // Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2.
    return std::floor(value + 0.5);
}

int truncateToInt(double value) {
    return saturate<int>(value);
}

int64_t truncateToInt64(double value) {
    return saturate<int64_t>(value);
}

int floorToInt(double value) {
    return saturate<int>(std::floor(value));
}

int roundToInt(double value) {
    return saturate<int>(roundHalfUp(value));
}

std::string numberToText(double value) {
    if (std::isnan(value)) return "NaN";
    if (value == 0) return "0";
    if (value < 0) return "-" + numberToText(-value);
    if (std::isinf(value)) return "Infinity";

    char buffer[32];
    const std::string scientific(buffer,
                                 std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific).ptr);
    const size_t e = scientific.find('e');
    // 15 arrives as "1.5e+01": the digits are "15", and the exponent 1 puts the point at 2, after
    // both.
    return placePoint(text::replaceFirst(scientific.substr(0, e), ".", ""), std::stoi(scientific.substr(e + 1)) + 1);
}

double textToNumber(std::string_view text) {
    const std::string trimmed = text::trim(text);
    if (trimmed.empty()) return 0;
    if (trimmed[0] == '-') return -unsignedToNumber(trimmed.substr(1));
    return unsignedToNumber(trimmed.substr(trimmed[0] == '+' ? 1 : 0));
}

}  // namespace platform
