/*
 * Answers the game's own requests: switching session, reading and storing saves, and finding an
 * opponent. `serveGameServer` takes what reaches GAME_HOST and leaves the choice of handler to
 * `serveApi` and the route table. Each handler works from an `ApiCall`, which brings the player,
 * the request and the records. Both routes that store a save go through `submitSave` and then
 * answer with `saveEcho`, which reads the save back from the records instead of repeating the
 * request.
 */
#include "standin/GameServer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Numbers.h"
#include "standin/Addresses.h"
#include "standin/ApiCall.h"

namespace standin {
namespace {

constexpr auto SET_MODELS = "/models/set";
constexpr auto TRACK_EVENTS = "/tracking/event/batch";

Json usersUpdate(const Json& entriesById) {
    return {{"update", {{"user", entriesById}}}};
}

Json saveEcho(const ApiCall& call) {
    return usersUpdate({{call.player.userId, {{"data", call.records.saves.read(call.player.userId)}}}});
}

// Stores the player's save out of an "update" that names nobody else, or answers the refusal.
std::optional<Response> submitSave(const ApiCall& call, const Json& update) {
    // The player's own entry has to be an object, so a size of 1 then proves that the update names
    // nobody else.
    const auto& users = member(update, "user");
    const auto& save = member(member(users, call.player.userId), "data");
    if (!save.is_object() || users.size() != 1) return Response::invalidInput();
    const auto rejection = call.records.saves.submit(call.player.userId, save);
    return rejection ? std::optional(Response::refusal(CONFLICT, *rejection)) : std::nullopt;
}

Response switchSession(const ApiCall& call) {
    const auto deviceInfo = call.request.json("deviceInfo");
    const auto& device = member(deviceInfo, "ID");
    if (!device.is_string() || !truthy(device)) return Response::invalidInput();
    call.records.saves.switchSession(call.player.userId, toText(device));
    return Response::json({{"success", true}});
}

Response getModels(const ApiCall& call) {
    const auto ids = asTexts(member(call.request.json("batch"), "user"));
    if (!ids) return Response::invalidInput();
    auto& saves = call.records.saves;
    auto entries = Json::object();
    for (const auto& id : *ids) {
        // An id that belongs to nobody is left out of the answer, and the others are still served.
        if (!call.records.people.byUserId(id)) continue;
        // Only the player's own save is read in full; for another person the answer has what
        // `readPublic` gives.
        entries[id]["data"] = id == call.player.userId ? saves.read(id) : saves.readPublic(id);
    }
    return Response::json(usersUpdate(entries));
}

Response setModels(const ApiCall& call) {
    if (const auto refusal = submitSave(call, call.request.json("update"))) return *refusal;
    return Response::json(saveEcho(call));
}

Response saveAndTrack(const ApiCall& call) {
    const auto batch = call.request.json("batch");
    // Checked before the save is submitted, so that a bad batch is refused with the stored save
    // unchanged.
    if (!isTrackingBatch(member(member(batch, TRACK_EVENTS), "eventData"))) return Response::invalidInput();
    if (const auto refusal = submitSave(call, member(member(batch, SET_MODELS), "update"))) return *refusal;
    return Response::json({{TRACK_EVENTS, {{"success", true}}}, {SET_MODELS, saveEcho(call)}});
}

// Two people of the Friend circle are never matched, while a Friend and a Stranger may be. Someone
// without a user id cannot be an opponent, since the answer is keyed by that id.
bool canMatch(const Person& player, const Person& other) {
    const bool friends = player.circle == Circle::Friend && other.circle == Circle::Friend;
    return !other.userId.empty() && other.userId != player.userId && !friends;
}

// The match is the stranger whose level is nearest to the player's.
Response findMatch(const ApiCall& call) {
    const auto excluded =
        call.request.has("excludeUserIds") ? call.request.texts("excludeUserIds") : std::vector<std::string>();
    const double level = textToNumber(call.request.text("level"));
    // Distances to a level that is not finite would rank nobody.
    if (!excluded || !std::isfinite(level)) return Response::invalidInput();

    auto candidates = call.records.people.all();
    std::erase_if(candidates, [&](const Person& other) {
        return !canMatch(call.player, other) || std::ranges::count(*excluded, other.userId) > 0;
    });
    // `std::ranges::min` below must not be given an empty range.
    if (candidates.empty()) return Response::refusal(NOT_FOUND, "NOT_AVAILABLE");

    // On a tie the first candidate wins, and `all` lists people in the order in which they came.
    // For level 10 and candidates at 7, 12 and 8, the distances are 3, 2 and 2, so the one at 12
    // is taken.
    const auto match = std::ranges::min(candidates, {}, [&](const Person& other) {
        return std::abs(toInt(member(call.records.saves.readPublic(other.userId), "levelInt")) - level);
    });
    auto answer = usersUpdate({{match.userId, userRecord(match)}});
    answer["matchUserId"] = match.userId;
    return Response::json(answer);
}

constexpr ApiRoute ROUTES[] = {
    {"/session/switch", switchSession},
    {"/models/get", getModels},
    {SET_MODELS, setModels},
    {"/batching/saveAndTrack/batch", saveAndTrack},
    {"/matching/find", findMatch},
};

}  // namespace

std::optional<Response> serveGameServer(Records& records, const Request& request) {
    return request.reaches(GAME_HOST) ? serveApi(ROUTES, records, request) : std::nullopt;
}

}  // namespace standin
