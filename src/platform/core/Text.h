#pragma once

#include <string>
#include <string_view>
#include <vector>

// Operations on UTF-8 text. Lengths, cuts and case changes work on characters; a byte that is not valid UTF-8
// counts as one replacement character.
namespace platform::text {

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

size_t length(std::string_view text);
std::string substring(std::string_view text, size_t start, size_t count = std::string::npos);
// Where each cluster that a reader takes for one character begins, such as a letter with its accents or an emoji
// with its modifiers: ascending indexes, the first 0 unless the text is empty.
std::vector<size_t> clusterStarts(std::u32string_view characters);
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);
std::string trim(std::string_view text);

bool contains(std::string_view text, std::string_view part);
// Always at least one piece. The separator must not be empty.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string replaceFirst(std::string text, std::string_view from, std::string_view to);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

// Writes every byte as %XX but for ASCII letters, digits and the characters of `kept`.
std::string percentEncode(std::string_view text, std::string_view kept = "-_.~");
// A malformed escape stays as it is.
std::string percentDecode(std::string_view text);

}  // namespace platform::text
