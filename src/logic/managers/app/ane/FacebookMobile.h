#pragma once

#include <set>

#include "kivsdk/anes/interfaces/IFacebook.h"
#include "logic/Prelude.h"
#include "nativeExtensions/Facebook.h"

namespace logic {

// The SDK's Facebook port, over the Facebook extension, which adds the session's token to each Graph request.
// Pairing, invitable friends, Open Graph queries and publish permissions are not offered, and never call back.
class FacebookMobile : public IFacebook {
public:
    static constexpr size_t BATCH_MAX_SIZE = 20;

    void initFacebook(Text facebookId) override;
    void activateApp() override;
    bool isFacebookSupported() override;
    void registerSuffix(Text suffix) override { _urlSchemeSuffix = suffix; }

    bool isLogIn() override;
    void loginWithFacebook(Callback<> success, Callback<> cancelled, Callback<std::string> error) override;
    void pairWithFacebook(Callback<>, Callback<>, Callback<std::string>) override {}
    void logout() override;
    std::string getAccessToken() override;
    double getExpirationTimestamp() override;
    // When the login in progress began, in milliseconds since the start of the app; -1 when there is none.
    int64_t openOrReauthorizeSessionFlowInProgress() const { return _openOrReauthorizeFlowStartTime; }
    void clearOpenOrReauthorizeSessionCallbacks();

    void storePermissions(const Json& permissions) override;
    bool hasPermissions(const Texts& permissions) override;
    // Reports only its success, and only to the latest caller.
    void askReadPermissions(const Texts& permissions, Callback<> success, Callback<> cancelled,
                            Callback<std::string> error) override;

    void getMyUserInfo(Callback<Json> callback, const Texts& fields = {}) override;
    void getUserInfo(Text facebookUserId, Callback<Json> callback, const Texts& fields = {}) override;
    void getFriends(Callback<Json> callback) override;
    void inviteFriends(Text message, const Texts& friends = {}, Callback<Json> callback = {},
                       const Json& data = {}) override;
    void deleteInvites() override;

    void post(const Post& story, Callback<Json> callback = {}, Text source = {}) override;
    void postOGAction(Text nameSpace, Text action, const Json& params, Text method = "POST") override;
    // Never calls back.
    void postWithGraphApi(const Post& story, Callback<Json> callback = {}, const Json& actions = {}) override;
    void likeOnFacebookAction(Text action, const Json& params, Callback<Json> callback = {}) override;
    void unlikeOnFacebookAction(Text likeActionId) override;
    void fetchLikePageOnFacebook(Text pageId) override;
    bool isLikingPageOnFacebook(Text pageId) override { return _pagesLiked.contains(pageId); }

    bool canPresentMessageDialog();
    void presentMessageDialogWithLinkAndParams(Text linkUrl, Text name, Text caption, Text description, Text pictureUrl,
                                               Callback<Json> callback);

    // Whether a login asks for read permissions; otherwise it asks for publish permissions.
    bool useReadOnlyFlow = true;

private:
    using SessionAnswer = nativeExtensions::Facebook::SessionAnswer;

    void onSessionOpened(const SessionAnswer& answer);
    void onSessionReauthorized(const SessionAnswer& answer);
    void markLikedPages(const Json& answer);

    std::string _urlSchemeSuffix;
    Json _permissions;
    Callback<> _onLogInWithFacebookSuccess;
    Callback<> _onLogInWithFacebookCancelled;
    Callback<std::string> _onLogInWithFacebookError;
    int64_t _openOrReauthorizeFlowStartTime = -1;
    Callback<> askReadPermissionsSuccessCallback;
    std::set<std::string> _pagesLiked;
};

}  // namespace logic
