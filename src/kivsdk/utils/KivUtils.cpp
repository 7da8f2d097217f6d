#include "kivsdk/utils/KivUtils.h"

#include <algorithm>

namespace kivsdk {
namespace {

bool isLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isTopLevelDomain(std::string_view name) {
    return name.size() >= 2 && name.size() <= 4 &&
           std::ranges::all_of(name, [](char c) { return isLetterOrDigit(c) || c == '_'; });
}

}  // namespace

FormVariables KivUtils::objectToURLVariables(const Json& object) {
    FormVariables variables;
    for (const auto& [key, value] : asObject(object).items()) {
        if (!value.is_null()) variables.emplace_back(key, toText(value));
    }
    return variables;
}

Json KivUtils::toArray(const Json& iterable) {
    return iterable.is_structured() ? Json::array_t(iterable.begin(), iterable.end()) : Json::array_t();
}

bool KivUtils::hasKeys(const Json& value) {
    return value.is_structured() && !value.empty();
}

bool KivUtils::isValidPhoneNumber(std::string_view phoneNumber) {
    if (phoneNumber.starts_with('+')) phoneNumber.remove_prefix(1);
    return phoneNumber.size() >= 3 && phoneNumber.find_first_not_of("0123456789 ()-") == phoneNumber.npos;
}

// Without std::regex, which overflows the stack on a long text.
bool KivUtils::isValidEmailAddress(std::string_view email) {
    const size_t lastDot = email.rfind('.');
    if (lastDot == email.npos || !isTopLevelDomain(email.substr(lastDot + 1))) return false;
    if (!isLetterOrDigit(email.front()) || email.find_first_of("\r\n") != email.npos) return false;
    const auto beginsDomain = [](char at, char next) { return at == '@' && isLetterOrDigit(next); };
    return std::ranges::adjacent_find(email, beginsDomain) != email.end();
}

}  // namespace kivsdk
