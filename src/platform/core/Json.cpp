#include "platform/core/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/Numbers.h"

template class nlohmann::basic_json<nlohmann::ordered_map>;

namespace platform {

namespace {

std::string dump(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The library sets up a whole serialiser for each call, and most texts need no escape.
void appendQuoted(std::string& out, const std::string& text) {
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::ranges::all_of(text, isPlain)) {
        ((out += '"') += text) += '"';
    } else {
        out += dump(text);
    }
}

// Walks the containers itself, because the library writes the number 15 as 15.0.
void append(std::string& out, const Json& value) {
    if (value.is_structured()) {
        out += value.is_object() ? '{' : '[';
        for (auto item = value.begin(); item != value.end(); ++item) {
            if (item != value.begin()) out += ',';
            if (value.is_object()) {
                appendQuoted(out, item.key());
                out += ':';
            }
            append(out, *item);
        }
        out += value.is_object() ? '}' : ']';
    } else if (value.is_string()) {
        appendQuoted(out, value.get_ref<const std::string&>());
    } else if (value.type() == Json::value_t::number_integer) {
        out += std::to_string(value.get<int64_t>());
    } else if (value.is_number_float()) {
        const double number = value.get<double>();
        out += std::isfinite(number) ? numberToText(number) : "null";
    } else {
        out += dump(value);
    }
}

bool nestsTooDeep(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (const char *at = text.data(), *end = at + text.size(); at < end; ++at) {
        if (*at == '"') {
            quoted = !quoted;
        } else if (quoted) {
            if (*at == '\\' && at + 1 < end) ++at;
        } else if (*at == '[' || *at == '{') {
            if (++depth > MAX_JSON_DEPTH) return true;
        } else if (*at == ']' || *at == '}') {
            --depth;
        }
    }
    return false;
}

constexpr std::string_view REPLACEMENT_ESCAPE = "\\ufffd";
constexpr size_t ESCAPE_SIZE = 6;  // \uXXXX

// The UTF-16 code unit that the escape at `at` stands for, or -1 when no \uXXXX begins there.
int escapedUnit(std::string_view text, size_t at) {
    if (text.size() < at + ESCAPE_SIZE || text.substr(at, 2) != "\\u") return -1;
    unsigned unit = 0;
    const char* digits = text.data() + at + 2;
    const auto [end, error] = std::from_chars(digits, digits + 4, unit, 16);
    return error == std::errc() && end == digits + 4 ? static_cast<int>(unit) : -1;
}

bool isHighSurrogate(int unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(int unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Bytes that are all 0x80 or above, with each sequence that is not UTF-8 replaced by one U+FFFD: the longest
// start of a sequence that could still have been valid, or else a single byte. The writer replaces by the same rule.
std::string validUtf8(std::string_view bytes) {
    const std::string quoted = dump(std::string(bytes));
    return quoted.substr(1, quoted.size() - 2);
}

// Servers written in JavaScript may send lone surrogate escapes, and a server may send bytes that are not UTF-8; the
// library refuses a whole document for either. This replaces each such part of a string by U+FFFD and leaves
// everything else as it is. None when there is nothing to replace.
std::optional<std::string> withBadTextReplaced(std::string_view text) {
    std::string mended;
    size_t kept = 0;  // Where the text not yet copied to `mended` begins.
    bool replaced = false;
    const auto replace = [&](size_t at, size_t size, std::string_view replacement) {
        mended.append(text.substr(kept, at - kept)).append(replacement);
        kept = at + size;
        replaced = true;
    };
    bool quoted = false;
    for (size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte == '"') {
            quoted = !quoted;
            ++at;
        } else if (!quoted) {
            ++at;
        } else if (byte == '\\') {
            const int unit = escapedUnit(text, at);
            if (isHighSurrogate(unit) && isLowSurrogate(escapedUnit(text, at + ESCAPE_SIZE))) {
                at += 2 * ESCAPE_SIZE;
            } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
                replace(at, ESCAPE_SIZE, REPLACEMENT_ESCAPE);
                at += ESCAPE_SIZE;
            } else {
                at += 2;
            }
        } else if (byte >= 0x80) {
            const size_t start = at;
            while (at < text.size() && static_cast<unsigned char>(text[at]) >= 0x80) ++at;
            const std::string_view bytes = text.substr(start, at - start);
            if (const std::string valid = validUtf8(bytes); valid != bytes) replace(start, bytes.size(), valid);
        } else {
            ++at;
        }
    }
    if (!replaced) return std::nullopt;
    mended.append(text.substr(kept));
    return mended;
}

Json parsed(std::string_view text) {
    return Json::parse(text, nullptr, false);
}

}  // namespace

std::optional<Json> parseJson(std::string_view text) {
    if (nestsTooDeep(text)) return std::nullopt;
    Json value = parsed(text);
    if (value.is_discarded()) {
        // Only a document that the library refuses pays for looking for bad text.
        const auto mended = withBadTextReplaced(text);
        if (!mended) return std::nullopt;
        value = parsed(*mended);
        if (value.is_discarded()) return std::nullopt;
    }
    return std::optional<Json>(std::in_place, std::move(value));
}

std::string whyNotJson(std::string_view text) {
    // Reads the text only to hear the parser's complaint; it builds nothing.
    struct Complaint : nlohmann::detail::json_sax_acceptor<Json> {
        bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) {
            said = error.what();
            return false;
        }
        std::string said;
    };
    if (nestsTooDeep(text)) return "nested deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels";
    Complaint complaint;
    const auto mended = withBadTextReplaced(text);
    Json::sax_parse(mended ? std::string_view(*mended) : text, &complaint);
    return complaint.said;
}

std::string stringify(const Json& value) {
    std::string out;
    append(out, value);
    return out;
}

const Json& absent() {
    static const Json nothing;
    return nothing;
}

bool isAbsent(const Json& value) {
    return &value == &absent();
}

const Json& member(const Json& object, std::string_view key) {
    if (!object.is_object()) return absent();
    for (const auto& [name, value] : object.get_ref<const Json::object_t&>()) {
        if (name == key) return value;
    }
    return absent();
}

const Json& element(const Json& array, size_t index) {
    return array.is_array() && index < array.size() ? array[index] : absent();
}

bool hasMember(const Json& object, std::string_view key) {
    return !isAbsent(member(object, key));
}

const Json& asArray(const Json& value) {
    static const Json empty = Json::array();
    return value.is_array() ? value : empty;
}

const Json& asObject(const Json& value) {
    static const Json empty = Json::object();
    return value.is_object() ? value : empty;
}

bool truthy(const Json& value) {
    if (value.is_string()) return !value.get_ref<const std::string&>().empty();
    if (value.is_structured() || value.is_binary()) return true;
    const double number = toNumber(value);
    return number != 0 && !std::isnan(number);
}

double toNumber(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (value.is_string()) return textToNumber(value.get_ref<const std::string&>());
    return value.is_null() && !isAbsent(value) ? 0 : NOT_A_NUMBER;
}

int toInt(const Json& value) {
    return truncateToInt(toNumber(value));
}

std::string toText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.is_null() ? "" : stringify(value);
}

std::optional<std::string> toOptionalText(const Json& value) {
    if (value.is_null()) return std::nullopt;
    return toText(value);
}

}  // namespace platform
