/*
 * Answers the SDK's calls from a table that gives each path its handler and says who may call it.
 * A handler reads the form variables, works on the shared records and returns JSON or a refusal,
 * whose status makes the caller undo the changes. Creating an account and signing in run through
 * one function, which issues the token that logging out revokes.
 */
#include "standin/SdkBackend.h"

#include <algorithm>

#include "standin/Addresses.h"
#include "standin/ApiCall.h"

namespace standin {
namespace {

using enum ApiRoute::Access;

Response success() {
    return Response::json({{"success", true}});
}

Response unknownUser() {
    return Response::refusal(NOT_FOUND, "UNKNOWN_USER");
}

// The device keeps no list of its accounts here.
Response initDevice(const ApiCall&) {
    return Response::json({{"apps", Json::array()}, {"accounts", Json::array()}});
}

// The two callers differ in what they expect of the account: creation wants a person without a
// user ID, authentication one who has it. The refusals all come before `withUser` and
// `issueToken`.
Response signIn(const ApiCall& call, bool createUser) {
    auto& people = call.records.people;
    if (call.request.text("appId") != APP_ID) return Response::refusal(BAD_REQUEST, "WRONG_APP_ID");
    // Authentication without a token counts as an unknown user. Creation without one goes on to
    // the lookup below, and is refused there if that finds nobody.
    if (!createUser && !call.request.has("fbToken")) return Response::refusal(NOT_FOUND, "USER_NOT_FOUND");
    const auto person = people.byToken(People::Issuer::Facebook, call.request.text("fbToken"));
    if (!person) return Response::refusal(UNAUTHORIZED, "INVALID_FB_TOKEN");
    // A token can belong to a person who has no account here yet, so finding the person does not
    // settle whether the user exists.
    if (createUser && !person->userId.empty()) return Response::refusal(CONFLICT, "USER_ALREADY_EXISTS");
    if (!createUser && person->userId.empty()) return Response::refusal(NOT_FOUND, "USER_NOT_FOUND");

    // On creation `person` still has an empty user ID, so the record is built from what `withUser`
    // returns.
    auto record = userRecord(people.withUser(*person));
    record["authToken"] = people.issueToken(People::Issuer::Sdk, *person);
    record["isNewAppUser"] = createUser;
    return Response::json(record);
}

Response createAccount(const ApiCall& call) {
    return signIn(call, true);
}

Response authenticate(const ApiCall& call) {
    return signIn(call, false);
}

Response logOut(const ApiCall& call) {
    call.records.people.revokeToken(call.request.text("authToken"));
    return success();
}

// Both `initClient` and `subscribe` take the channel from here, so that their answers agree.
Json channelSettings(const Person& player) {
    return {{"subscribeKey", SUBSCRIBE_KEY}, {"channelNames", Json::array({player.channel})}};
}

Response initClient(const ApiCall& call) {
    // A client that came by way of "localhost" is given that same host back, and not a name that
    // would lead it elsewhere.
    const Json app = {{"appId", APP_ID}, {"appName", APP_ID}, {"host", call.request.hostOf(GAME_HOST)}};
    return Response::json({{"app", {{APP_ID, app}}},
                           {"availableAppIds", Json::array({APP_ID})},
                           {"channel", channelSettings(call.player)}});
}

Response subscribe(const ApiCall& call) {
    return Response::json({{"channel", channelSettings(call.player)}});
}

Response getTime(const ApiCall& call) {
    // Divided as a double to keep the fraction: 1500 is answered as 1.5.
    return Response::json({{"time", double(call.records.clock.wallTime()) / 1000}});
}

Response getUser(const ApiCall& call) {
    const auto person = call.records.people.byUserId(call.wildcard);
    return person ? Response::json(userRecord(*person)) : unknownUser();
}

Response getUsers(const ApiCall& call) {
    const auto ids = call.request.texts("userIds");
    if (!ids) return Response::invalidInput();
    auto users = Json::object();
    // An unknown ID is left out instead of failing the call, and a repeated one fills the same key
    // again, so the answer can be shorter than the list.
    for (const auto& id : *ids) {
        if (const auto person = call.records.people.byUserId(id)) users[id] = userRecord(*person);
    }
    return Response::json({{"users", users}});
}

// Each user found comes with the contact that links the player to them.
Response searchUsers(const ApiCall& call) {
    const bool byName = !call.request.has("identifiers");
    // When both variables are sent, "identifiers" wins. Its entries must have the form built
    // below, such as "facebookId_42".
    const auto wanted = call.request.texts(byName ? "usernames" : "identifiers");
    if (!wanted) return Response::invalidInput();

    auto users = Json::object();
    auto contacts = Json::object();
    for (const auto& person : call.records.people.all()) {
        const auto identifier = "facebookId_" + person.facebookId;
        // Someone without a user ID is passed over even if the name matches, since the keys below
        // are made from that ID.
        if (person.userId.empty() || !std::ranges::count(*wanted, byName ? person.username() : identifier)) continue;
        // The player's ID comes first: player 7 who finds 12 gets "7_12", and gets the same
        // contact ID from a later search.
        const auto contactId = call.player.userId + "_" + person.userId;
        users[person.userId] = userRecord(person);
        contacts[contactId] = {
            {"contactId", contactId}, {"userId", person.userId}, {"viaUserIdentifier", identifier}, {"state", "live"}};
    }
    return Response::json({{"user", users}, {"contact", contacts}});
}

// No desktop has a push token, so a notification that passes the checks goes no further.
Response sendNotification(const ApiCall& call) {
    // The sender must be the player who makes the call, which keeps one player from writing under
    // another's ID. The recipient is looked up only after that.
    if (call.request.text("senderId") != call.player.userId || !call.request.has("text")) {
        return Response::invalidInput();
    }
    return call.records.people.byUserId(call.request.text("recipientId")) ? success() : unknownUser();
}

Response trackEvents(const ApiCall& call) {
    return isTrackingBatch(call.request.json("eventData")) ? success() : Response::invalidInput();
}

// A short link to this machine would be of no use to its reader, so a link stays as it is.
Response encodeLink(const ApiCall& call) {
    const auto url = call.request.text("url");
    return url.empty() ? Response::invalidInput() : Response::json({{"url", url}});
}

// A route without a third value has the default access of `ApiRoute`. Creating an account and
// signing in are open to anyone because a client has no token before them. The star stands for the
// part that `getUser` reads as the wildcard, which is 12 in "/user/12/get".
constexpr ApiRoute ROUTES[] = {
    {"/client/device/init", initDevice, Anyone},
    {"/user/account/create", createAccount, Anyone},
    {"/user/account/authenticate", authenticate, Anyone},
    {"/user/account/logout", logOut},
    {"/client/init", initClient},
    {"/realtime/subscribe", subscribe},
    {"/time/get", getTime, AnyoneButAWrongToken},
    {"/user/get", getUsers},
    {"/user/*/get", getUser},
    {"/user/search", searchUsers},
    {"/client/notification/send", sendNotification},
    {"/tracking/event/batch", trackEvents, AnyoneButAWrongToken},
    {"/tracking/link/encode", encodeLink},
};

}  // namespace

std::optional<Response> serveSdkBackend(Records& records, const Request& request) {
    // A request to "localhost" passes this test too, and then its path decides.
    return request.reaches(SDK_HOST) ? serveApi(ROUTES, records, request) : std::nullopt;
}

}  // namespace standin
