/*
 * Takes a message apart once, in the constructor, into host, decoded path and form variables, and
 * answers the handlers' questions from those. The lookups build on one another: `texts` parses
 * through `json`, which reads through `text`, so handlers need not test for a variable first.
 */
#include "standin/Request.h"

#include "platform/core/Text.h"
#include "standin/Addresses.h"

namespace standin {
namespace {

// What follows the first separator is cut off and answered.
std::string cutAt(std::string& whole, char separator) {
    const auto position = whole.find(separator);
    if (position == whole.npos) return {};
    auto rest = whole.substr(position + 1);
    whole.erase(position);
    return rest;
}

}  // namespace

Request::Request(const HttpMessage& message)
    : method(message.method), host(text::replaceFirst(message.url, "https://", "")) {
    const auto query = cutAt(host, '?');
    path = "/" + text::percentDecode(cutAt(host, '/'));
    for (auto& [name, value] : decodeForm(query + "&" + message.body)) variables[name] = std::move(value);
}

bool Request::namesAServer() const {
    return host.ends_with(DOMAIN_NAME);
}

bool Request::reaches(const std::string& server) const {
    return host == server || !namesAServer();
}

std::string Request::hostOf(const std::string& server) const {
    return namesAServer() ? server : host;
}

std::string Request::text(const std::string& name) const {
    return has(name) ? variables.at(name) : "";
}

Json Request::json(const std::string& name) const {
    return parseJson(text(name)).value_or(Json());
}

std::optional<std::vector<std::string>> Request::texts(const std::string& name) const {
    return asTexts(json(name));
}

std::optional<std::vector<std::string>> asTexts(const Json& value) {
    if (!value.is_array()) return {};
    std::vector<std::string> texts;
    for (const auto& entry : value) {
        // One entry of another kind rejects the whole list, while an empty array gives an empty
        // list and not none.
        if (!entry.is_string()) return {};
        texts.push_back(toText(entry));
    }
    return texts;
}

}  // namespace standin
