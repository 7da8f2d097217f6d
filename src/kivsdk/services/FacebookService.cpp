/*
 * Hands out Facebook profiles from the store while they are recent, and asks the Facebook bridge
 * for the others. Each record then passes through processFacebookProfileData, which finds or adds
 * the model, fills it and reports the change. Bridge callbacks become futures by way of a
 * TriggerFuture. Requests and actions go out only after addTrackingToData has marked their data,
 * for which it keeps the game server's host once the app has given one.
 */
#include "kivsdk/services/FacebookService.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/anes/interfaces/IFacebook.h"
#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/services/Records.h"
#include "kivsdk/services/TrackingService.h"
#include "kivsdk/services/models/KivApp.h"
#include "kivsdk/services/models/KivMe.h"
#include "kivsdk/utils/KivLogger.h"
#include "platform/core/Text.h"

namespace kivsdk {

namespace {

// In milliseconds, which is why isFresh multiplies the expiration time by 1000.
double now() {
    return static_cast<double>(loop().clock().wallTime());
}

// With the default of 86400 seconds the limit is 86,400,000 ms: a profile of exactly that age is
// still fresh, and one a millisecond older is not. A negative update time is not fresh at any age.
bool isFresh(const KivFacebookProfile& profile) {
    const double age = now() - profile.updateTime();
    return profile.updateTime() >= 0 && age <= FacebookService::FACEBOOK_PROFILE_EXPIRATION_TIME * 1000;
}

// Facebook gives a person who does not use the app a new id each time, so only the name tells who it is.
Ptr<KivFacebookProfile> renameNamesake(const Json& record, const std::string& facebookId) {
    const auto hasSameName = [&](const KivProfile& profile) {
        return profile.firstName() == toText(member(record, "first_name")) &&
               profile.lastName() == toText(member(record, "last_name"));
    };
    const auto namesake =
        records::firstOf(records::where(Kiv::store().getModelsOfType<KivFacebookProfile>(), hasSameName));
    // The stored model takes the new id, so the same person does not get a second model beside the
    // old one.
    if (namesake) namesake->changeProperty("_id", facebookId);
    return namesake;
}

// Turns a finished dialog into success or failure. The order decides which error wins: a result
// with both "error" and "cancel" fails with its own error text, not as cancelled.
Either<Json> judgeDialogResult(const Json& result) {
    if (result.is_null()) return Either<Json>::Left(KivSdkErrors::FACEBOOK_ERROR);
    if (truthy(member(result, "error"))) return Either<Json>::Left(toText(result["error"]));
    if (truthy(member(result, "cancel"))) return Either<Json>::Left(KivSdkErrors::CANCELLED_BY_USER);
    return Either<Json>::Right(result);
}

}  // namespace

std::vector<Ptr<KivFacebookProfile>> FacebookService::getCachedFacebookProfiles() const {
    return Kiv::store().getModelsOfType<KivFacebookProfile>();
}

Ptr<KivFacebookProfile> FacebookService::getCachedFacebookProfile(const std::string& facebookId) const {
    return Kiv::store().getModel<KivFacebookProfile>(facebookId);
}

Future<Ptr<KivFacebookProfile>> FacebookService::getFacebookProfile(const std::string& facebookId,
                                                                    const Texts& fields) {
    const auto cached = getCachedFacebookProfile(facebookId);
    if (cached && isFresh(*cached)) return Future<Ptr<KivFacebookProfile>>::completed(cached);

    const TriggerFuture<Json> user;
    // The callback holds its own copy of the trigger, because the answer may come after this
    // method has returned.
    facebook->getUserInfo(facebookId, {this, [user](const Json& answer) { user.complete(answer); }}, fields);
    // An answer without an id maps to null, so the future still succeeds. Setting the update time
    // here restarts the period that isFresh measures.
    return user.map(this, [this](const Json& record) { return processFacebookProfileData(record, true, true); });
}

Ptr<KivFacebookProfile> FacebookService::processFacebookProfileData(const Json& record, bool setUpdateTime,
                                                                    bool dispatchNow) {
    const std::string id = records::idOf(record, "facebookId");
    if (id.empty()) return nullptr;

    // Only a record that says "installed" is false is matched by name; others are looked up by id
    // alone.
    auto profile = member(record, "installed") == false ? renameNamesake(record, id) : nullptr;
    if (!profile) profile = Kiv::store().getOrAddModel<KivFacebookProfile>(id);
    // Without setUpdateTime the record fills in the profile but leaves its age alone, so a later
    // getFacebookProfile may still fetch it.
    if (setUpdateTime) profile->changeProperty(&KivFacebookProfile::_updateTime, now());
    profile->changeProperty(&KivProfile::_facebookID, id);
    records::copyKeys(*profile, record,
                      {
                          {"installed", "_installed"},
                          {"username", "_userName"},
                          {"first_name", "_firstName"},
                          {"last_name", "_lastName"},
                          {"gender", "_gender"},
                      });
    // The address lies two levels down: {"picture": {"data": {"url": u}}} sets _pictureURL to u.
    records::copyKeys(*profile, member(member(record, "picture"), "data"), {{"url", "_pictureURL"}});
    return Kiv::store().updateModel(profile, dispatchNow);
}

Future<Json> FacebookService::sendRequest(const std::string& message, const Texts& friends, Json custom,
                                          const std::string& referral) {
    // Checked before the dialog opens, since addTrackingToData would leave the data without "ref"
    // when nobody is logged in.
    if (!Kiv::me()) {
        KivLogger::error("FacebookService", "must be logged in to send a facebook request");
        return Future<Json>::failed();
    }
    const TriggerFuture<Json> dialog;
    facebook->inviteFriends(message, friends, {this, [dialog](const Json& result) { dialog.complete(result); }},
                            addTrackingToData(std::move(custom), referral));
    return dialog.refine(judgeDialogResult);
}

void FacebookService::shareAction(const std::string& actionName, Json params, const std::string& referral) {
    facebook->postOGAction(facebook->openGraphNameSpace(), actionName, addTrackingToData(std::move(params), referral));
}

Json FacebookService::addTrackingToData(Json data, const std::string& referral) {
    const auto me = Kiv::me();
    if (!me) return data;
    // Referral "invite" and player "42" give "invite__userId42".
    data["ref"] = referral + "__userId" + me->id();

    // The host is read from the app the first time it is available and then kept. Until then "ref"
    // is set but addresses stay as they are.
    if (gameServerHost.empty() && Kiv::app()) gameServerHost = Kiv::app()->host();
    if (gameServerHost.empty()) return data;
    // Only strings at the top level are looked at; addresses inside nested objects or arrays are
    // left alone.
    for (Json& value : data) {
        if (value.is_string() && text::contains(toText(value), gameServerHost)) {
            value = Kiv::tracking().addTrackingToURL(toText(value), referral);
        }
    }
    return data;
}

Signal<Ptr<KivFacebookProfile>>& FacebookService::addedFbProfile() const {
    return Kiv::store().added<KivFacebookProfile>();
}

Signal<Ptr<KivFacebookProfile>>& FacebookService::updatedFbProfile() const {
    return Kiv::store().updated<KivFacebookProfile>();
}

Signal<Ptr<KivFacebookProfile>>& FacebookService::removedFbProfile() const {
    return Kiv::store().removed<KivFacebookProfile>();
}

Signal<Ptr<KivFacebookProfile>>& FacebookService::changedFbProfile() const {
    return Kiv::store().changed<KivFacebookProfile>();
}

}  // namespace kivsdk
