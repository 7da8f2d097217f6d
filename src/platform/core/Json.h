#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// Compiled once, in Json.cpp, instead of in every file that touches JSON.
extern template class nlohmann::basic_json<nlohmann::ordered_map>;

// The loose rules by which outside data is read. Nothing here throws, whatever the shape of the data.
// Beware of braces: `Json copy{other}` is an array that holds `other`.
namespace platform {

using Json = nlohmann::ordered_json;

// Data nested deeper than this is refused, since copying and writing it would overflow the stack.
inline constexpr int MAX_JSON_DEPTH = 128;

// A lone surrogate escape or bytes that are not UTF-8 in a string read as U+FFFD rather than refuse the document.
std::optional<Json> parseJson(std::string_view text);
// Why `parseJson` refuses the text, in the parser's words; empty when it does not.
std::string whyNotJson(std::string_view text);
// Compact JSON text. Numbers take their shortest form, NaN and infinity are null, invalid UTF-8 is replaced.
std::string stringify(const Json& value);

// What `member` and `element` answer when there is nothing: a null that `isAbsent` can tell from a stored one.
// A copy of it is a plain null, so hold such answers by reference.
const Json& absent();
bool isAbsent(const Json& value);

const Json& member(const Json& object, std::string_view key);
const Json& element(const Json& array, size_t index);
// Whether `object` is an object with that key, even if its value is null.
bool hasMember(const Json& object, std::string_view key);
// The value if it is an array, else an empty one: for loops over outside data.
const Json& asArray(const Json& value);
// The value if it is an object, else an empty one.
const Json& asObject(const Json& value);

// False for absent, null, false, 0, NaN and the empty text.
bool truthy(const Json& value);
// Absent is NaN, null is 0, a Boolean is 0 or 1, a text is read as a number, anything else is NaN.
double toNumber(const Json& value);
// `toNumber` toward zero; NaN is 0.
int toInt(const Json& value);
// A text as it is; absent and null give the empty text; anything else its JSON text (15, never 15.0).
std::string toText(const Json& value);
// `toText`, but none for absent and null.
std::optional<std::string> toOptionalText(const Json& value);

// The value, or null for none.
template <class T>
Json orNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json();
}

}  // namespace platform
