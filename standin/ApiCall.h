#pragma once

#include <span>

#include "standin/Records.h"

namespace standin {

// One call in the envelope that the SDK backend and the game server share: form variables posted to "/api" + path,
// with the player's "authToken".
struct ApiCall {
    Records& records;
    const Request& request;
    Person player;         // Whom the token names; nobody on a route that needs none.
    std::string wildcard;  // What stood in the path for the route's "*".
};

struct ApiRoute {
    enum class Access { Anyone, AnyoneButAWrongToken, Player };

    std::string_view path;
    Response (*handler)(const ApiCall&);
    Access access = Access::Player;
};

// Checks the token and runs the handler of the first route that matches. None when no route does.
std::optional<Response> serveApi(std::span<const ApiRoute> routes, Records& records, const Request& request);

// What any player may know of a user.
Json userRecord(const Person& person);
// Whether the value is a batch of analytics events. They are checked and dropped: nobody reads them here.
bool isTrackingBatch(const Json& eventData);

}  // namespace standin
