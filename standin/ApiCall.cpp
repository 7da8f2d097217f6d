#include "standin/ApiCall.h"

#include <algorithm>

namespace standin {
namespace {

// What stands in the path for the pattern's "*", if the path fits.
std::optional<std::string> match(std::string_view pattern, std::string_view path) {
    const auto star = pattern.find('*');
    if (star == pattern.npos) return pattern == path ? std::optional("") : std::nullopt;
    const auto tail = pattern.substr(star + 1);
    if (path.size() < pattern.size() || !path.starts_with(pattern.substr(0, star)) || !path.ends_with(tail)) return {};
    return std::string(path.substr(star, path.size() - star - tail.size()));
}

}  // namespace

std::optional<Response> serveApi(std::span<const ApiRoute> routes, Records& records, const Request& request) {
    using enum ApiRoute::Access;
    if (request.method != "POST") return {};
    for (const auto& route : routes) {
        const auto wildcard = match("/api" + std::string(route.path), request.path);
        if (!wildcard) continue;
        const auto player = records.people.byToken(People::Issuer::Sdk, request.text("authToken"));
        const bool needsPlayer =
            route.access == Player || (route.access == AnyoneButAWrongToken && request.has("authToken"));
        if (needsPlayer && !player) return Response::refusal(UNAUTHORIZED, "AUTHENTICATION_FAILED");
        return route.handler({records, request, player.value_or(Person()), *wildcard});
    }
    return {};
}

Json userRecord(const Person& person) {
    return {{"userId", person.userId},
            {"username", person.username()},
            {"facebookId", person.facebookId},
            {"firstName", person.firstName()},
            {"lastName", person.lastName()}};
}

bool isTrackingBatch(const Json& eventData) {
    const auto isEvent = [](const Json& event) { return event.is_object(); };
    return eventData.is_array() && std::all_of(eventData.begin(), eventData.end(), isEvent);
}

}  // namespace standin
