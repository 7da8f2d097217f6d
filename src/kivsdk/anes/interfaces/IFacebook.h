#pragma once

#include <vector>

#include "kivsdk/Prelude.h"
#include "platform/core/Callback.h"
#include "platform/core/Json.h"

namespace kivsdk {

// The port to Facebook. The SDK needs the pure operations; the others are the app's, and do nothing unless its
// adapter offers them. An empty text is none, and a callback gets null when there is no answer.
class IFacebook : public Object {
public:
    using Text = const std::string&;
    using Texts = std::vector<std::string>;
    struct Post {
        std::string name;
        std::string picture;
        std::string link;
        std::string caption;
        std::string description;
        std::string to;
        std::string message;
    };

    virtual void initFacebook(Text /*facebookId*/) {}
    virtual void activateApp() {}
    virtual std::string openGraphNameSpace() { return {}; }
    virtual bool isFacebookSupported() { return false; }
    virtual void registerSuffix(Text /*suffix*/) {}
    virtual bool isLogIn() { return false; }
    virtual bool isLogOut() { return !isLogIn(); }

    // The error "APPLICATION_TURNED_OFF" means that the system refused.
    virtual void loginWithFacebook(Callback<> success, Callback<> cancelled, Callback<std::string> error) = 0;
    virtual void pairWithFacebook(Callback<> success, Callback<> cancelled, Callback<std::string> error) = 0;
    virtual void logout() = 0;
    virtual std::string getAccessToken() = 0;
    virtual double getExpirationTimestamp() { return 0; }
    virtual void storePermissions(const Json& /*permissions*/) {}
    virtual bool hasPermissions(const Texts& /*permissions*/) { return false; }

    // The callbacks get a Facebook user object.
    virtual void getMyUserInfo(Callback<Json> callback, const Texts& fields = {}) = 0;
    virtual void getUserInfo(Text facebookUserId, Callback<Json> callback, const Texts& fields = {}) = 0;
    virtual void getFriends(Callback<Json>) {}
    virtual void getInvitableFriends(Callback<Json>) {}
    // The callback gets the dialog's answer: "error" carries a failure, a truthy "cancel" tells that the user
    // cancelled.
    virtual void inviteFriends(Text message, const Texts& friends = {}, Callback<Json> callback = {},
                               const Json& data = {}) = 0;
    virtual void deleteInvites() {}

    virtual void post(const Post&, Callback<Json> = {}, Text /*source*/ = {}) {}
    virtual void postOGAction(Text nameSpace, Text action, const Json& params, Text method = "POST") = 0;
    virtual void queryOpenGraph(Text /*actionURL*/, const Json& /*params*/, Callback<Json>) {}
    virtual void postWithGraphApi(const Post&, Callback<Json> = {}, const Json& /*actions*/ = {}) {}
    virtual void likeOnFacebookAction(Text /*action*/, const Json& /*params*/, Callback<Json> = {}) {}
    virtual void unlikeOnFacebookAction(Text /*likeActionId*/) {}
    virtual void fetchLikePageOnFacebook(Text /*pageId*/) {}
    virtual bool isLikingPageOnFacebook(Text /*pageId*/) { return false; }
    virtual void askPublishPermissions(const Texts& /*permissions*/, Callback<> /*success*/, Callback<> /*cancelled*/,
                                       Callback<std::string> /*error*/) {}
    virtual void askReadPermissions(const Texts& /*permissions*/, Callback<> /*success*/, Callback<> /*cancelled*/,
                                    Callback<std::string> /*error*/) {}
};

}  // namespace kivsdk
