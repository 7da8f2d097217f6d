#include "kivsdk/utils/Redaction.h"

namespace kivsdk::redaction {
namespace {

constexpr std::string_view NAME_CHARACTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";

// "code" is what verifies a phone number.
bool isCredential(std::string_view name) {
    return name.ends_with("token") || name.ends_with("Token") || name.ends_with("asswordHash") || name == "code";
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

}  // namespace

std::string ofData(const Json& data) {
    Json stripped = data;
    strip(stripped, 0);
    return toText(stripped);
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
    const auto parsed = parseJson(answer);
    return parsed ? ofData(*parsed) : ofAddress(answer);
}

}  // namespace kivsdk::redaction
