/*
 * Carries out the SDK's Facebook port by turning each call into a request, a dialog or a session
 * call on the one native extension. Most calls pass the caller's callback straight on and keep
 * nothing. The login is the exception: its three callbacks wait in members until the session
 * answers, and then exactly one is called. Permissions and liked pages are also remembered between
 * calls, for later questions. Ids that become part of a request path are encoded first.
 */
#include "logic/managers/app/ane/FacebookMobile.h"

#include <algorithm>

#include "logic/managers/app/FacebookManager.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Text.h"

namespace logic {
namespace {

constexpr auto DEFAULT_USER_FIELDS = "name,first_name,last_name,username,birthday,email,gender,locale,permissions";

nativeExtensions::Facebook& facebook() {
    return nativeExtensions::Facebook::instance();
}

// The id comes from outside, and must stay one step of the path.
std::string pathStep(const std::string& id) {
    // A slash in the id becomes %2F, so "a/b" cannot add a second step to the path. Hyphen and
    // underscore stay as they are.
    return text::percentEncode(id, "-_");
}

Json storyParameters(const IFacebook::Post& story) {
    return {{"message", story.message}, {"name", story.name},       {"picture", story.picture},
            {"link", story.link},       {"caption", story.caption}, {"description", story.description}};
}

// Works on the answer to the request list: each row with an id becomes one DELETE entry, and all
// of them travel in a single POST as JSON text.
void deleteListedRequests(const Json& answer) {
    auto batch = Json::array();
    for (const auto& row : asArray(member(answer, "data"))) {
        const auto& id = member(row, "id");
        if (!id.is_null()) batch.push_back({{"method", "DELETE"}, {"relative_url", id}});
        // Tested after each addition, so the batch can fill up to the limit but not pass it. Rows
        // beyond it are left, and another `deleteInvites` is needed to reach them.
        if (batch.size() == FacebookMobile::BATCH_MAX_SIZE) break;
    }
    // With no usable rows no request is sent.
    if (!batch.empty()) facebook().requestWithGraphPath("me", {{"batch", stringify(batch)}}, "POST");
}

}  // namespace

void FacebookMobile::initFacebook(Text facebookId) {
    facebook().setLogging(false);
    facebook().initialize(facebookId, false);
    facebook().setUsingGpuDisplayList(true);
}

void FacebookMobile::activateApp() {
    facebook().activateApp();
}

bool FacebookMobile::isFacebookSupported() {
    return facebook().isSupported();
}

bool FacebookMobile::isLogIn() {
    return facebook().isSessionOpen();
}

void FacebookMobile::loginWithFacebook(Callback<> success, Callback<> cancelled, Callback<std::string> error) {
    // The callbacks are stored before the session is opened, so they are in place even if the
    // answer comes during that call. A second login before the first has answered replaces the
    // first one's callbacks.
    _openOrReauthorizeFlowStartTime = loop().clock().elapsed().count();
    _onLogInWithFacebookSuccess = std::move(success);
    _onLogInWithFacebookCancelled = std::move(cancelled);
    _onLogInWithFacebookError = std::move(error);

    const Texts permissions{"public_profile", "user_friends", "email"};
    if (useReadOnlyFlow) {
        facebook().openSessionWithReadPermissions(permissions, {this, &FacebookMobile::onSessionOpened});
    } else {
        facebook().openSessionWithPublishPermissions(permissions, {this, &FacebookMobile::onSessionOpened});
    }
}

void FacebookMobile::onSessionOpened(const SessionAnswer& answer) {
    // Copied out and cleared before any is called, because a callback may start another login at
    // once. Clearing afterwards would wipe the callbacks of that new login.
    const auto success = _onLogInWithFacebookSuccess;
    const auto cancelled = _onLogInWithFacebookCancelled;
    const auto error = _onLogInWithFacebookError;
    clearOpenOrReauthorizeSessionCallbacks();

    if (answer.success) return success();
    if (answer.cancelled) return cancelled();
    // An answer that says nothing is an error too: the login waits for one of the three.
    error(answer.error.empty() ? "UNKNOWN_ERROR" : answer.error);
}

void FacebookMobile::clearOpenOrReauthorizeSessionCallbacks() {
    _onLogInWithFacebookSuccess = nullptr;
    _onLogInWithFacebookCancelled = nullptr;
    _onLogInWithFacebookError = nullptr;
    // -1 marks that no login is under way; a running one holds the clock's elapsed time, which is
    // not negative.
    _openOrReauthorizeFlowStartTime = -1;
}

void FacebookMobile::logout() {
    facebook().closeSessionAndClearTokenInformation();
}

std::string FacebookMobile::getAccessToken() {
    return facebook().accessToken();
}

double FacebookMobile::getExpirationTimestamp() {
    return facebook().expirationTimestamp();
}

// Three cases: an answer without "data" forgets the known permissions, an empty "data" list leaves
// them as they were, and otherwise the first row replaces them.
void FacebookMobile::storePermissions(const Json& permissions) {
    const auto& rows = asArray(member(permissions, "data"));
    if (!hasMember(permissions, "data")) _permissions = Json::object();
    if (!rows.empty()) _permissions = rows.front();
}

bool FacebookMobile::hasPermissions(const Texts& permissions) {
    // Only the presence of the name counts, not the value stored under it. An empty list of names
    // gives true.
    return std::ranges::all_of(permissions, [this](Text name) { return hasMember(_permissions, name); });
}

void FacebookMobile::askReadPermissions(const Texts& permissions, Callback<> success, Callback<>,
                                        Callback<std::string>) {
    askReadPermissionsSuccessCallback = std::move(success);
    facebook().reauthorizeSessionWithReadPermissions(permissions, {this, &FacebookMobile::onSessionReauthorized});
}

void FacebookMobile::onSessionReauthorized(const SessionAnswer& answer) {
    if (answer.success) askReadPermissionsSuccessCallback();
}

void FacebookMobile::getMyUserInfo(Callback<Json> callback, const Texts& fields) {
    getUserInfo("me", std::move(callback), fields);
}

void FacebookMobile::getUserInfo(Text facebookUserId, Callback<Json> callback, const Texts& fields) {
    // An empty list of fields means the default set, not a request without fields. Given fields
    // are joined, so "name" and "email" are sent as "name,email".
    const auto names = fields.empty() ? DEFAULT_USER_FIELDS : text::join(fields, ",");
    facebook().requestWithGraphPath(pathStep(facebookUserId), {{"fields", names}}, "GET", std::move(callback));
}

void FacebookMobile::getFriends(Callback<Json> callback) {
    facebook().requestWithGraphPath("me/friends", {{"fields", "installed,first_name,last_name,picture"}}, "GET",
                                    std::move(callback));
}

// Without friends, the dialog is filtered to people who do not use the app yet; with friends, it
// is addressed to them by a comma-separated list. Data is optional: when present it must lead to a
// gift through "giftId", and it travels along as JSON text.
void FacebookMobile::inviteFriends(Text message, const Texts& friends, Callback<Json> callback, const Json& data) {
    Json parameters = {{"message", message}};
    if (!data.is_null()) {
        parameters["action_type"] = "send";
        parameters["object_id"] = FacebookManager::getFacebookObjectIdByGiftId(toText(member(data, "giftId")));
        parameters["data"] = stringify(data);
    }
    if (friends.empty()) {
        parameters["title"] = "Invite";
        parameters["filters"] = Json::array({"app_non_users"});
    } else {
        parameters["title"] = "Confirm";
        parameters["to"] = text::join(friends, ",");
        parameters["frictionless"] = "1";
    }
    facebook().dialog("apprequests", parameters, std::move(callback));
}

void FacebookMobile::deleteInvites() {
    // Works in two steps: this request only lists what is pending, and `deleteListedRequests`
    // deletes it when the answer arrives.
    facebook().requestWithGraphPath("me/apprequests", {}, "GET", deleteListedRequests);
}

void FacebookMobile::post(const Post& story, Callback<Json> callback, Text) {
    auto parameters = storyParameters(story);
    // The recipient is left out when empty, and not sent as an empty text.
    if (!story.to.empty()) parameters["to"] = story.to;
    facebook().dialog("feed", parameters, std::move(callback));
}

void FacebookMobile::postOGAction(Text nameSpace, Text action, const Json& params, Text method) {
    // The namespace "game" and the action "send" give "me/game:send"; without a namespace the path
    // is "me/send".
    facebook().requestWithGraphPath("me/" + (nameSpace.empty() ? "" : nameSpace + ":") + action, params, method);
}

// Unlike `post`, this sends the story directly, without a dialog. The recipient therefore belongs
// in the path and not among the parameters; with none, the story goes to the player's own feed.
void FacebookMobile::postWithGraphApi(const Post& story, Callback<Json>, const Json& actions) {
    auto parameters = storyParameters(story);
    parameters["actions"] = actions;
    facebook().requestWithGraphPath((story.to.empty() ? "me" : pathStep(story.to)) + "/feed", parameters, "POST");
}

void FacebookMobile::likeOnFacebookAction(Text, const Json& params, Callback<Json> callback) {
    facebook().requestWithGraphPath("me/og.likes", params, "POST", std::move(callback));
}

void FacebookMobile::unlikeOnFacebookAction(Text likeActionId) {
    facebook().requestWithGraphPath(pathStep(likeActionId), {}, "DELETE");
}

void FacebookMobile::fetchLikePageOnFacebook(Text pageId) {
    facebook().requestWithGraphPath("me/likes/" + pathStep(pageId), {}, "GET", {this, &FacebookMobile::markLikedPages});
}

// Only adds pages, so what earlier answers brought in is kept. Rows whose id cannot be read as
// text are passed over.
void FacebookMobile::markLikedPages(const Json& answer) {
    for (const auto& row : asArray(member(answer, "data"))) {
        if (const auto id = toOptionalText(member(row, "id"))) _pagesLiked.insert(*id);
    }
}

bool FacebookMobile::canPresentMessageDialog() {
    // Support is tested first, so on a device without it the extension is not asked about the
    // dialog.
    return facebook().isSupported() && facebook().canPresentMessageDialog();
}

void FacebookMobile::presentMessageDialogWithLinkAndParams(Text linkUrl, Text name, Text caption, Text description,
                                                           Text pictureUrl, Callback<Json> callback) {
    facebook().presentMessageDialog({linkUrl, name, caption, description, pictureUrl}, std::move(callback));
}

}  // namespace logic
