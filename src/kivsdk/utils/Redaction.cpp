#include "kivsdk/utils/Redaction.h"

namespace kivsdk::redaction {
namespace {

constexpr std::string_view NAME_CHARACTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";

// "code" is what verifies a phone number. The names of a player's realtime channels are secrets too: nothing else
// keeps others from listening on them.
bool isCredential(std::string_view name) {
    return name.ends_with("token") || name.ends_with("Token") || name.ends_with("asswordHash") || name == "code" ||
           name == "channelNames";
}

// A quick look that spares most texts, saved games above all, from being taken apart. An escape could spell anything.
bool mayHoldCredential(std::string_view text) {
    constexpr std::string_view SIGNS[] = {"token", "Token", "asswordHash", "code", "channelNames", "\\u"};
    return std::ranges::any_of(SIGNS, [text](std::string_view sign) { return text.find(sign) != text.npos; });
}

// Texts are searched too: a batch travels as JSON inside JSON, and the next page of a list as an address.
void strip(Json& value, int depth) {
    if (value.is_object()) {
        for (auto entry = value.begin(); entry != value.end();) {
            entry = isCredential(entry.key()) ? value.erase(entry) : std::next(entry);
        }
    }
    if (value.is_structured()) {
        for (Json& child : value) strip(child, depth + 1);
    } else if (value.is_string()) {
        auto& content = value.get_ref<std::string&>();
        const bool looksNested = content.starts_with('{') || content.starts_with('[');
        auto nested = looksNested && depth < MAX_JSON_DEPTH ? parseJson(content) : std::nullopt;
        if (nested) strip(*nested, depth + 1);
        content = nested ? stringify(*nested) : ofAddress(content);
    }
}

Json stripped(Json value) {
    strip(value, 0);
    return value;
}

}  // namespace

std::string ofData(const Json& data, const FormVariables& texts) {
    if (!data.is_object()) return toText(stripped(data));
    std::string members;
    for (const auto& [name, value] : data.get_ref<const Json::object_t&>()) {
        if (isCredential(name)) continue;
        const auto written =
            value.is_structured() ? std::ranges::find(texts, name, &FormVariables::value_type::first) : texts.end();
        const std::string whole = written != texts.end() ? written->second : stringify(value);
        members += (members.empty() ? "" : ",") + stringify(name) + ":";
        members += mayHoldCredential(whole) ? stringify(stripped(value)) : whole;
    }
    return "{" + members + "}";
}

std::string ofAddress(std::string_view address) {
    std::string kept;
    for (size_t equals = address.find('='); equals != address.npos; equals = address.find('=')) {
        const std::string_view before = address.substr(0, equals);
        const std::string_view name = before.substr(before.find_last_not_of(NAME_CHARACTERS) + 1);
        kept += address.substr(0, equals + 1);
        address.remove_prefix(equals + 1);
        if (isCredential(name)) address.remove_prefix(std::min(address.find_first_of("&# \""), address.size()));
    }
    return kept.append(address);
}

std::string ofAnswer(std::string_view answer) {
    if (!mayHoldCredential(answer) && answer.find('\n') == answer.npos) return std::string(answer);
    const auto parsed = parseJson(answer);
    return parsed ? ofData(*parsed) : ofAddress(answer);
}

}  // namespace kivsdk::redaction
