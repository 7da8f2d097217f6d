#include "logic/utils/StringUtil.h"

#include <fmt/format.h>

#include <cmath>

#include "logic/managers/app/LocalizationManager.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace logic {

namespace {

constexpr int LAST_SCALE = StringUtil::MAX_DIGITS / StringUtil::COMMA_CHUNK;

// The word for 1000 to the power `scale`. French gives the word its plural from two on ("1,5 million",
// "2 millions"), so each word also has a form for a short number below two.
std::string scaleWord(int scale, double shortNumber) {
    const bool one = shortNumber < 2;
    const auto lookUp = [](int index, bool one) {
        return L(fmt::format("home_luck_number_{}{}", index, one ? "_one" : ""));
    };
    static const auto cached = [&] {
        std::array<std::array<std::string, 2>, LAST_SCALE> words;
        for (int index = 1; index < LAST_SCALE; ++index) words[index] = {lookUp(index, false), lookUp(index, true)};
        return words;
    }();
    return scale < LAST_SCALE ? cached[scale][one] : lookUp(LAST_SCALE, one);
}

// How the player's language writes the marks of a number: "1,234.5" in English, "1 234,5" in French, where the
// blank between groups cannot break.
struct NumberMarks {
    const char* decimal;
    const char* group;
};

NumberMarks numberMarks() {
    const bool french = LocalizationManager::localeID().starts_with("fr");
    return french ? NumberMarks{",", "\u00a0"} : NumberMarks{".", ","};
}

std::string withTwoDecimals(double value) {
    // Only odd eighths lie exactly between two hundredths. They go up, where fmt would go to the even one.
    if (std::fmod(value * 8, 2) == 1) value += 0.001;
    return text::replaceAll(fmt::format("{:.2f}", value), ".00", "");
}

// The word agrees with the number as it is shown, after rounding.
TruncatedNumber shortForm(double shortNumber, int scale) {
    const std::string number = withTwoDecimals(shortNumber);
    std::string word = scaleWord(scale, textToNumber(number));
    return {text::replaceFirst(number, ".", numberMarks().decimal), std::move(word)};
}

}  // namespace

TruncatedNumber StringUtil::getTruncatedNumberData(double n) {
    n = roundHalfUp(n);
    const std::string digits = numberToText(n);
    if (!std::isfinite(n) || n < 1000) return {digits, {}};

    if (const auto parts = text::split(digits, "e+"); parts.size() == 2) {
        const int exponent = truncateToInt(textToNumber(parts[1]));
        const int scale = std::min(exponent / COMMA_CHUNK, LAST_SCALE);
        const double mantissa = textToNumber(parts[0]) * std::pow(10, exponent - scale * COMMA_CHUNK);
        return shortForm(mantissa, scale);
    }
    const int scale = (static_cast<int>(digits.size()) - 1) / COMMA_CHUNK;
    return shortForm(n / std::pow(10, scale * COMMA_CHUNK), scale);
}

std::string StringUtil::getTruncatedNumberString(double n) {
    const auto [number, word] = getTruncatedNumberData(n);
    return number + " " + word;
}

std::string StringUtil::getLuckString(double luck) {
    const auto [number, word] = getTruncatedNumberData(luck);
    // French puts the word in the plural from two on, and after "de" once the scale word is a noun: "36 mille
    // chances", "2 millions de chances".
    const bool many = !word.empty() || textToNumber(text::replaceFirst(number, ",", ".")) >= 2;
    const bool afterNoun = !word.empty() && word != L("home_luck_number_1") && word != L("home_luck_number_1_one");
    const char* key = afterNoun ? "luck_in_millions" : many ? "luck_many" : "luck";
    return (word.empty() ? number : number + " " + word) + " " + L(key);
}

std::string StringUtil::addCommasToNumber(double n) {
    std::string digits = fmt::format("{:.0f}", std::abs(n));
    for (auto end = std::ssize(digits) - COMMA_CHUNK; end > 0; end -= COMMA_CHUNK)
        digits.insert(end, numberMarks().group);
    return n < 0 ? "-" + digits : digits;
}

std::string StringUtil::getPercentString(int percent) {
    return text::replaceFirst(L("percent"), "#percent#", std::to_string(percent));
}

double StringUtil::commaStringToNumber(std::string_view text) {
    return textToNumber(text::replaceAll(text, ",", ""));
}

double StringUtil::commaValueToNumber(const Json& value) {
    return commaStringToNumber(toText(value));
}

}  // namespace logic
