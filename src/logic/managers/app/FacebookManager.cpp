/*
 * Holds the player's Facebook token and wraps what the game does with it: Graph requests,
 * app-request and message dialogs, and the lookup of gift objects. Graph calls pass through one
 * helper that adds the current token, so init must come first. Dialogs go through the native
 * interface instead. The token, the object table and the dialog flag are shared by the whole app.
 */
#include "logic/managers/app/FacebookManager.h"

#include <map>

#include "kivsdk/Kiv.h"
#include "kivsdk/anes/KivANEManager.h"
#include "kivsdk/anes/interfaces/IFacebook.h"
#include "kivsdk/server/ServerRequest.h"
#include "logic/AppConstants.h"
#include "logic/Shell.h"
#include "logic/assets/Embeds.h"
#include "logic/managers/OSWidgetManager.h"
#include "logic/managers/app/Logger.h"
#include "logic/managers/app/SimulatorFacebookToken.h"
#include "logic/managers/app/StorageManager.h"
#include "logic/managers/app/ane/FacebookMobile.h"
#include "logic/managers/game/FriendsManager.h"
#include "platform/core/Files.h"
#include "platform/core/Http.h"

namespace logic {

namespace {

constexpr auto DIALOG_SHOWN_KEY = "facebook.request.popup";
constexpr auto DEFAULT_OBJECT = "default";

// A copy in memory of the stored flag. False may also mean that the storage has not been read yet.
bool dialogShown = false;
std::map<std::string, std::string> giftIdToFbObjectId;

std::string graphAddress(const std::string& path) {
    return settings().graphApi + "/v2.2" + path;
}

// Takes the parameters by value, so the token is added to a copy of its own. The token is read at
// the time of the call.
Future<Json> callGraph(const std::string& method, const std::string& path, Json parameters = Json::object()) {
    parameters["access_token"] = FacebookManager::TOKEN;
    return ServerRequest::call(graphAddress(path), std::move(parameters), nullptr, method);
}

// Every environment but "test" uses the production ids. The default is kept in the same map as the
// gifts, under its own key.
void loadObjectIds() {
    const Json table = files::readEmbeddedJson(AppConstants::ENVIRONMENT() == "test" ? Embeds::FacebookObjectIds_test
                                                                                     : Embeds::FacebookObjectIds_prod);
    giftIdToFbObjectId[DEFAULT_OBJECT] = toText(member(table, DEFAULT_OBJECT));
    for (const Json& row : asArray(member(table, "gifts"))) {
        giftIdToFbObjectId[toText(member(row, "id"))] = toText(member(row, "fb_id"));
    }
}

// The last step of asking again: the popup leads to askForFriendsList, and the native permission
// request calls this, so that permissions and friends match the new grant.
void reloadFriends() {
    FriendsManager::getPermissions();
    FriendsManager::getFacebookFriends();
}

void askForFriendsList() {
    FacebookManager::facebookInterface().askReadPermissions({"user_friends"}, reloadFriends, {}, {});
}

}  // namespace

void FacebookManager::init() {
    FacebookMobile& facebook = facebookInterface();
    // Where the native Facebook is not supported, the token comes from the simulator's substitute.
    TOKEN = facebook.isFacebookSupported() ? facebook.getAccessToken() : SimulatorFacebookToken::TOKEN();
    loadObjectIds();
}

void FacebookManager::logout() {
    TOKEN.clear();
    // The next question about the dialog then reads the storage again.
    dialogShown = false;
    // Must follow the clearing of the token, because it writes whatever the token is now; an empty
    // one removes the widget's entry.
    OSWidgetManager::init();
}

// Looks at the type named in the error's JSON. Text that cannot be parsed is treated as null, so
// it does not count as a refusal.
bool FacebookManager::isRefusedToken(const Error& error) {
    return member(parseJson(error.text()).value_or(Json()), "type") == "OAuthException";
}

Future<Json> FacebookManager::getPermissions() {
    return callGraph("GET", "/me/permissions");
}

Future<Json> FacebookManager::getFriends() {
    return callGraph("GET", "/me/friends",
                     {{"fields", "installed,first_name,last_name,picture.type(normal)"}, {"limit", "500"}});
}

Future<Json> FacebookManager::getInvitableFriends() {
    return callGraph("GET", "/me/invitable_friends");
}

Future<Json> FacebookManager::getRequests() {
    return callGraph("GET", "/me/apprequests");
}

// Packs the deletions into one batch request, sent as JSON text in a form field.
Future<Json> FacebookManager::deleteRequests(const std::vector<std::string>& requestIds) {
    Json batch = Json::array();
    for (const std::string& id : requestIds) {
        // Empty ids do not use up the limit: of 25 ids with 2 empty, the first 20 of the other 23
        // are sent, and the caller must send the last 3 in another call.
        if (!id.empty() && batch.size() < BATCH_MAX_SIZE) batch.push_back({{"method", "DELETE"}, {"relative_url", id}});
    }
    if (batch.empty()) return Future<Json>::completed();
    return callGraph("POST", "/me", {{"batch", stringify(batch)}});
}

// The token is form-encoded, so characters with a meaning in an address do not break the query.
std::string FacebookManager::getRequestsURL() {
    return graphAddress("/me/apprequests?") + encodeForm({{"access_token", TOKEN}});
}

void FacebookManager::sendRequest(const std::string& message, const std::string& friendId, const Json& data,
                                  Callback<Json> callback) {
    if (!facebookInterface().isFacebookSupported()) {
        Logger::warn("You can't send Gifts in the simulator");
        // Answers before sendRequest returns, so the caller must be ready for the callback by
        // then.
        callback({{"error", "sending failed"}});
        return;
    }
    std::vector<std::string> recipients;
    // Without a friend the list stays empty, and the dialog lets the player choose.
    if (!friendId.empty()) recipients.push_back(friendId);
    facebookInterface().inviteFriends(message, recipients, std::move(callback), data);
}

void FacebookManager::reAskForFriendsListPermission() {
    Shell::get().displayGrantFriendsListPopup(askForFriendsList);
}

std::string FacebookManager::getFacebookObjectIdByGiftId(const std::string& giftId) {
    const auto mapped = giftIdToFbObjectId.find(giftId);
    // A gift that is unknown, or whose object id is empty, gets the default object.
    return mapped != giftIdToFbObjectId.end() && !mapped->second.empty() ? mapped->second
                                                                         : giftIdToFbObjectId[DEFAULT_OBJECT];
}

bool FacebookManager::canPresentMessageDialog() {
    return facebookInterface().canPresentMessageDialog();
}

bool FacebookManager::messageLink(const std::string& linkUrl, const std::string& name, const std::string& caption,
                                  const std::string& description, const std::string& pictureUrl,
                                  Callback<Json> callback) {
    // The callback is not called in this case; the caller learns of it from the result alone.
    if (!canPresentMessageDialog()) return false;
    facebookInterface().presentMessageDialogWithLinkAndParams(linkUrl, name, caption, description, pictureUrl,
                                                              std::move(callback));
    return true;
}

// The cast to a reference throws std::bad_cast if the registered interface is not a
// FacebookMobile, so that one must be installed before any use.
FacebookMobile& FacebookManager::facebookInterface() {
    return dynamic_cast<FacebookMobile&>(*Kiv::anes().facebook());
}

bool FacebookManager::facebookRequestDialogPopupShown() {
    // Once true, the flag is answered from memory; while false, each call asks the storage.
    if (!dialogShown) dialogShown = truthy(StorageManager::loadObject(DIALOG_SHOWN_KEY));
    return dialogShown;
}

void FacebookManager::setFacebookRequestDialogPopupShown(bool shown) {
    // The exchange sets the new value and yields the old one, so a flag that did not change is not
    // written again.
    if (shown == std::exchange(dialogShown, shown)) return;
    StorageManager::storeObject(DIALOG_SHOWN_KEY, shown);
}

}  // namespace logic
