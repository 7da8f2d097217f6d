/*
 * Imitates the part of Facebook's Graph API that concerns profiles, friends, pictures and app
 * requests. `serveGraphApi` strips the version from the path, then serves pictures and the local
 * sign-in, neither of which needs a token. Everything else must carry a token that leads to a
 * person; `serveNode` then tries the route table and, after it, takes the node for an id. The
 * handlers share a `GraphCall` and keep no state of their own, as people and requests live in the
 * records.
 */
#include "standin/GraphApi.h"

#include <fmt/format.h>

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "standin/Addresses.h"
#include "standin/Portrait.h"

namespace standin {
namespace {

constexpr std::string_view VERSION = "/v2.2";
constexpr size_t MAX_BATCH_SIZE = 50;
constexpr size_t MAX_NAME_LENGTH = 100;

// Lives no longer than the request it serves, because it refers to the records and the request
// without owning them. `me` is the person to whom the access token belongs.
struct GraphCall {
    Records& records;
    const Request& request;
    Person me;
};

// For every refusal but that of a token. The type differs from the one in `invalidToken`, so the
// game keeps its player logged in.
Response graphError(Status status, const std::string& message) {
    return Response::refusal(status, {{"message", message}, {"type", "GraphMethodException"}, {"code", 100}});
}

// The game logs its player out on this type of error, so only a bad token may give it.
Response invalidToken() {
    return Response::refusal(UNAUTHORIZED,
                             {{"message", "Invalid OAuth access token."}, {"type", "OAuthException"}, {"code", 190}});
}

Response list(const Json& rows) {
    return Response::json({{"data", rows}});
}

Json profile(const Request& request, const Person& person) {
    // The address has no version in it, which `serveGraphApi` allows for pictures alone.
    const auto picture = fmt::format("https://{}/{}/picture", request.hostOf(GRAPH_HOST), person.facebookId);
    return {{"id", person.facebookId},
            {"name", person.name},
            {"first_name", person.firstName()},
            {"last_name", person.lastName()},
            {"installed", person.circle != Circle::Invitable},
            {"picture", {{"data", {{"url", picture}}}}}};
}

Response getMe(const GraphCall& call) {
    return Response::json(profile(call.request, call.me));
}

Response getPermissions(const GraphCall&) {
    auto rows = Json::array();
    for (const char* name : {"public_profile", "user_friends", "email"}) {
        rows.push_back({{"permission", name}, {"status", "granted"}});
    }
    return list(rows);
}

// The circle is a template argument so that each instance is a plain function that fits the route
// table.
template <Circle circle>
Response getFriends(const GraphCall& call) {
    auto rows = Json::array();
    for (const auto& person : call.records.people.all()) {
        // Only a member of the Friend circle has friends here; a Stranger gets an empty list, not
        // an error.
        if (call.me.circle != Circle::Friend || person.circle != circle) continue;
        if (person.facebookId != call.me.facebookId) rows.push_back(profile(call.request, person));
    }
    return list(rows);
}

Response getRequests(const GraphCall& call) {
    return list(call.records.requests.waitingFor(call.me.facebookId));
}

Response createRequests(const GraphCall& call) {
    const auto recipients = text::split(call.request.text("to"), ",");
    if (recipients.size() > MAX_BATCH_SIZE) return graphError(BAD_REQUEST, "Too many recipients.");
    std::string id;
    for (const auto& facebookId : recipients) {
        const auto recipient = call.records.people.byFacebookId(facebookId);
        if (!recipient || facebookId == call.me.facebookId) return graphError(BAD_REQUEST, "Invalid recipient.");
        id = call.records.requests.send(call.me, *recipient, call.request.text("data"));
    }
    return Response::json({{"request", id}, {"to", recipients}});
}

Response deleteRequest(const GraphCall& call, const std::string& id) {
    const bool deleted = call.records.requests.remove(call.me.facebookId, id, call.request.text("access_token"));
    return deleted ? Response::json({{"success", true}}) : graphError(NOT_FOUND, "No such request.");
}

// The only thing that the game does in batches is to delete requests.
Response runBatch(const GraphCall& call) {
    const auto items = call.request.json("batch");
    if (!items.is_array() || items.size() > MAX_BATCH_SIZE) return graphError(BAD_REQUEST, "Invalid batch.");
    auto entries = Json::array();
    for (const auto& item : items) {
        const auto response = toText(member(item, "method")) == "DELETE"
                                  ? deleteRequest(call, toText(member(item, "relative_url")))
                                  : graphError(BAD_REQUEST, "Unsupported request.");
        entries.push_back({{"code", int(response.status)}, {"body", response.body}});
    }
    return Response::json(entries);
}

// Method and node must both match exactly. A node is the path without its version and leading
// slash, so "/v2.2/me/friends" is looked up as "me/friends".
constexpr struct {
    std::string_view method;
    std::string_view node;
    Response (*handler)(const GraphCall&);
} ROUTES[] = {
    {"GET", "me", getMe},
    {"GET", "me/permissions", getPermissions},
    {"GET", "me/friends", getFriends<Circle::Friend>},
    {"GET", "me/invitable_friends", getFriends<Circle::Invitable>},
    {"GET", "me/apprequests", getRequests},
    {"POST", "me/apprequests", createRequests},
    {"POST", "me", runBatch},
};

// The table comes first, so that "me" is not looked up as somebody's id. Any node left over is the
// id of an app request for DELETE, and a person's Facebook id for GET.
Response serveNode(const GraphCall& call, const std::string& node) {
    const auto& method = call.request.method;
    for (const auto& route : ROUTES) {
        if (route.method == method && route.node == node) return route.handler(call);
    }
    if (method == "DELETE") return deleteRequest(call, node);
    const auto person = call.records.people.byFacebookId(node);
    if (method == "GET" && person) return Response::json(profile(call.request, *person));
    return graphError(NOT_FOUND, "Unsupported request.");
}

Response signIn(Records& records, const Request& request) {
    const auto name = text::trim(request.text("account"));
    // Checked before `ensure`, which would otherwise make a person of that name.
    if (name.empty() || text::length(name) > MAX_NAME_LENGTH) return graphError(BAD_REQUEST, "Invalid account name.");
    // The same name leads to the same person at each sign-in, but the token is new each time.
    const auto person = records.people.ensure(name, Circle::Friend);
    return Response::json({{"access_token", records.people.issueToken(People::Issuer::Facebook, person)}});
}

// The id in "/<id>/picture", which may end in "/".
std::optional<std::string> pictureOwner(const std::string& path) {
    // "/123/picture/" splits into "", "123", "picture" and "". The last is dropped, which leaves
    // three segments with the id in the middle. "/picture" has only two and names nobody.
    auto segments = text::split(path, "/");
    if (segments.back().empty()) segments.pop_back();
    return segments.size() == 3 && segments[2] == "picture" ? std::optional(segments[1]) : std::nullopt;
}

// Pictures are public.
Response getPicture(Records& records, const Request& request, const std::string& facebookId) {
    if (!records.people.byFacebookId(facebookId)) return graphError(NOT_FOUND, "No such user.");
    return Response::png(drawPortrait(facebookId, truncateToInt(textToNumber(request.text("width")))).encodePng());
}

}  // namespace

std::optional<Response> serveGraphApi(Records& records, const Request& request) {
    if (!request.reaches(GRAPH_HOST)) return {};
    // The slash is part of the test, so "/v2.20/me" does not pass for this version. It also stays
    // in the path: "/v2.2/me" becomes "/me".
    const bool versioned = request.path.starts_with(std::string(VERSION) + "/");
    const auto path = request.path.substr(versioned ? VERSION.size() : 0);
    const auto owner = pictureOwner(path);
    // Comes before the test of the version, because the addresses that `profile` gives have none.
    if (owner && request.method == "GET") return getPicture(records, request, *owner);
    if (!versioned) return {};
    // Has to come before the token is looked up, since a client that signs in has none yet.
    if (path == "/local_sign_in" && request.method == "POST") return signIn(records, request);

    const auto me = records.people.byToken(People::Issuer::Facebook, request.text("access_token"));
    // The path is sure to begin with the slash that is cut off here, as only versioned paths get
    // this far.
    return me ? serveNode({records, request, *me}, path.substr(1)) : invalidToken();
}

}  // namespace standin
