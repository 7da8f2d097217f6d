#pragma once

#include <string>
#include <vector>

#include "kivsdk/utils/func/Future.h"
#include "logic/Prelude.h"
#include "platform/core/Json.h"

namespace logic {

class FacebookMobile;

// The game's use of Facebook beyond login: the Graph calls for friends and app requests, and the dialogs.
class FacebookManager {
public:
    static constexpr size_t BATCH_MAX_SIZE = 20;

    // The access token of every Graph call; empty before `init` and after `logout`. Never logged.
    static inline std::string TOKEN;

    // Takes the access token and loads the gifts' object ids.
    static void init();
    // Forgets the player: the token, in the widget too, and the dialog flag.
    static void logout();

    // Whether a Graph call failed because the token has expired, or is none.
    static bool isRefusedToken(const Error& error);

    // Each answers the first page of the Graph's answer.
    static Future<Json> getPermissions();
    static Future<Json> getFriends();
    static Future<Json> getInvitableFriends();
    static Future<Json> getRequests();
    // Deletes the first `BATCH_MAX_SIZE` requests whose ids are not empty, and answers an array with one entry for
    // each. Answers null at once when there is none.
    static Future<Json> deleteRequests(const std::vector<std::string>& requestIds);
    // Holds the token: for the background fetch only.
    static std::string getRequestsURL();

    // Opens the app-request dialog; without a friend, the invitation dialog.
    static void sendRequest(const std::string& message, const std::string& friendId, const Json& data,
                            Callback<Json> callback);
    static void reAskForFriendsListPermission();
    static std::string getFacebookObjectIdByGiftId(const std::string& giftId);

    static bool canPresentMessageDialog();
    // False when the dialog cannot be shown.
    static bool messageLink(const std::string& linkUrl, const std::string& name, const std::string& caption,
                            const std::string& description, const std::string& pictureUrl, Callback<Json> callback);

    static FacebookMobile& facebookInterface();

    // Whether a gift's request dialog has gone through once.
    static bool facebookRequestDialogPopupShown();
    static void setFacebookRequestDialogPopupShown(bool shown);
};

}  // namespace logic
