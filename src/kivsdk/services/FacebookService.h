#pragma once

#include "kivsdk/services/models/KivFacebookProfile.h"
#include "kivsdk/utils/func/Future.h"

namespace kivsdk {

class IFacebook;

// Caches the Facebook profiles of people whom the player knows, and sends requests and actions that carry tracking
// references.
class FacebookService : public Object {
public:
    using Texts = std::vector<std::string>;

    // In seconds. An older profile is fetched again when it is asked for.
    static inline double FACEBOOK_PROFILE_EXPIRATION_TIME = 86400;

    explicit FacebookService(Ptr<IFacebook> facebook) : facebook(std::move(facebook)) {}

    std::vector<Ptr<KivFacebookProfile>> getCachedFacebookProfiles() const;
    Ptr<KivFacebookProfile> getCachedFacebookProfile(const std::string& facebookId) const;
    // Succeeds with null when Facebook gives no profile.
    Future<Ptr<KivFacebookProfile>> getFacebookProfile(const std::string& facebookId, const Texts& fields = {});
    Ptr<KivFacebookProfile> processFacebookProfileData(const Json& record, bool setUpdateTime = false,
                                                       bool dispatchNow = false);

    // Opens the request dialog, and succeeds with its result.
    Future<Json> sendRequest(const std::string& message, const Texts& friends = {}, Json custom = {},
                             const std::string& referral = {});
    // Posts an Open Graph action.
    void shareAction(const std::string& actionName, Json params, const std::string& referral);
    // Sets "ref", and tracks each address on the game server. With nobody logged in the data stays as it is.
    Json addTrackingToData(Json data, const std::string& referral);

    Signal<Ptr<KivFacebookProfile>>& addedFbProfile() const;
    Signal<Ptr<KivFacebookProfile>>& updatedFbProfile() const;
    Signal<Ptr<KivFacebookProfile>>& removedFbProfile() const;
    Signal<Ptr<KivFacebookProfile>>& changedFbProfile() const;

private:
    const Ptr<IFacebook> facebook;
    std::string gameServerHost;
};

}  // namespace kivsdk
