#pragma once

#include <string>

#include "logic/Prelude.h"
#include "platform/core/Json.h"

namespace logic {

// A number in its short form: "1.23" (in French "1,23") and the word for thousand.
struct TruncatedNumber {
    std::string number;
    std::string scaleWord;  // Empty below 1000.
};

// Writes the game's large numbers for the screen, and reads those of the configuration.
class StringUtil {
public:
    static constexpr int COMMA_CHUNK = 3;
    // The power of ten from which the last scale word serves.
    static constexpr int MAX_DIGITS = 24;

    static TruncatedNumber getTruncatedNumberData(double n);
    // The number, a blank and the scale word. The blank is there even without a word.
    static std::string getTruncatedNumberString(double n);
    // An amount of luck in short form, followed by the word for luck as the language has it after that number.
    static std::string getLuckString(double luck);
    // "1,234,567"; in French the groups stand apart, "1 234 567", with blanks that cannot break.
    static std::string addCommasToNumber(double n);
    // "5%"; French sets a blank that cannot break before the sign, "5 %".
    static std::string getPercentString(int percent);
    // "1,000" is 1000, the empty text is 0, and a text that is no number is NaN.
    static double commaStringToNumber(std::string_view text);
    // A configuration value, written either as a number or as such a text.
    static double commaValueToNumber(const Json& value);
};

}  // namespace logic
