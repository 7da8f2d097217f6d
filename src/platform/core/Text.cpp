/*
 * Works on UTF-8 text, by character where characters matter and by byte elsewhere. Length,
 * substring and case changes go through `decode` to an array of code points, and those that return
 * text come back through `encode`. Trimming, splitting, replacing and percent coding look at the
 * bytes directly. Malformed input is never refused, but a trip through `decode` and `encode` does
 * not give its bytes back.
 */
#include "platform/core/Text.h"

#include <fmt/format.h>
#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace platform::text {

namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

std::string mapped(std::string_view text, utf8proc_int32_t (*change)(utf8proc_int32_t)) {
    std::u32string characters = decode(text);
    // One character gives exactly one, so their count stays the same, though the number of bytes
    // may change.
    for (char32_t& character : characters) character = change(static_cast<utf8proc_int32_t>(character));
    return encode(characters);
}

bool isAsciiAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto size =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &character);
        // A byte that starts no valid character becomes one U+FFFD and the reading goes on at the
        // next byte, so each round takes at least one and the loop ends.
        characters += size > 0 ? static_cast<char32_t>(character) : REPLACEMENT_CHARACTER;
        text.remove_prefix(size > 0 ? size : 1);
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        utf8proc_uint8_t bytes[4];
        text.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes));
    }
    return text;
}

size_t length(std::string_view text) {
    return decode(text).size();
}

std::string substring(std::string_view text, size_t start, size_t count) {
    const std::u32string characters = decode(text);
    // `substr` throws for a start past the end, hence the `min`; a count that is too large is cut.
    // "héllo" from 1 for 3 gives "éll".
    return encode(characters.substr(std::min(start, characters.size()), count));
}

std::vector<size_t> clusterStarts(std::u32string_view characters) {
    std::vector<size_t> starts;
    // `state` carries what came before the pair, so the pairs must be passed in order. Four
    // regional indicators, for example, are two flags, which a pair alone cannot tell.
    utf8proc_int32_t state = 0;
    for (size_t index = 0; index < characters.size(); ++index) {
        if (index == 0 || utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(characters[index - 1]),
                                                           static_cast<utf8proc_int32_t>(characters[index]), &state)) {
            starts.push_back(index);
        }
    }
    return starts;
}

std::string toUpper(std::string_view text) {
    return mapped(text, utf8proc_toupper);
}

std::string toLower(std::string_view text) {
    return mapped(text, utf8proc_tolower);
}

std::string trim(std::string_view text) {
    // Only these ASCII blanks are cut; a no-break space stays.
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(blanks);
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 for ever, so it gives the whole text as one piece.
    // "a,,b" split at "," gives "a", "" and "b".
    for (size_t at = 0; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string replaceFirst(std::string text, std::string_view from, std::string_view to) {
    if (const size_t at = text.find(from); at != text.npos) text.replace(at, from.size(), to);
    return text;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Text that was put in is not searched again: "aaa" with "aa" replaced by "b" gives "ba". An
    // empty `from` changes nothing.
    return join(split(text, from), to);
}

// A form may carry a whole saved game, so the characters are looked up in a table and the text grows in runs.
std::string percentEncode(std::string_view text, std::string_view kept) {
    constexpr char digits[] = "0123456789ABCDEF";
    // Indexed by byte, so "é" becomes "%C3%A9". Punctuation such as "-" is escaped too unless
    // `kept` names it.
    std::array<bool, 256> plain{};
    for (int byte = 0; byte < 256; ++byte) plain[byte] = isAsciiAlphanumeric(static_cast<char>(byte));
    for (const char c : kept) plain[static_cast<unsigned char>(c)] = true;
    std::string encoded;
    encoded.reserve(text.size());
    // Each round copies a run of plain bytes, then escapes the byte that ended it: "a b" adds "a"
    // and "%20", then "b".
    for (size_t start = 0; start < text.size();) {
        size_t end = start;
        while (end < text.size() && plain[static_cast<unsigned char>(text[end])]) ++end;
        encoded.append(text.substr(start, end - start));
        if (end == text.size()) break;
        const auto byte = static_cast<unsigned char>(text[end]);
        encoded.append({'%', digits[byte >> 4], digits[byte & 15]});
        start = end + 1;
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    std::string decoded;
    for (const char *at = text.data(), *end = at + text.size(); at < end; ++at) {
        unsigned char byte = 0;
        // Both digits must be there and be hexadecimal, or the "%" stays as it is, as in "100%"
        // and "%4g". A "+" is not read as a blank.
        const bool escape = *at == '%' && end - at > 2 && std::from_chars(at + 1, at + 3, byte, 16).ptr == at + 3;
        decoded += escape ? static_cast<char>(byte) : *at;
        if (escape) at += 2;
    }
    return decoded;
}

}  // namespace platform::text
