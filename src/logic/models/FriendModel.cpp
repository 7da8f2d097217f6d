/*
 * Holds what the game knows about another player, fed from three sources: a Facebook-style record
 * for name and picture, the saved game for gift times, indexes and history, and the SDK user for
 * level and phoenix tier. A gift sent updates the player's total, the time for its type and the
 * history at once. A gift received does so in two steps: addGiftReceived notes its time and index,
 * and addGiftReceivedToHistory counts it later. Changes are announced through the `change` signal,
 * and setHiddenFromHomeList also asks for a save.
 */
#include "logic/models/FriendModel.h"

#include <fmt/format.h>

#include "kivsdk/services/models/KivUser.h"
#include "logic/managers/app/SaveManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/models/FriendBotModel.h"
#include "logic/models/ItemModel.h"
#include "logic/utils/DateTimeUtils.h"
#include "platform/core/Numbers.h"
#include "platform/core/Settings.h"
#include "platform/core/Text.h"

namespace logic {

namespace {

// The sender chooses a gift's index, so one gift could otherwise open a gap of billions.
constexpr int MAX_RECORDED_GAP = 1000;

// Callers treat whatever is not an item as a challenge.
bool isItem(const GiftModel& gift) {
    return dynamic_cast<const ItemModel*>(&gift);
}

// A stored 0 counts as unset, just like a missing time.
UtcMillis readTime(const Json& record, const char* key, UtcMillis whenUnset = 0) {
    const UtcMillis time = truncateToInt64(toNumber(member(record, key)));
    return time != 0 ? time : whenUnset;
}

int readIndex(const Json& value) {
    // A negative index in a save becomes 0, which stands for none recorded.
    return std::max(0, toInt(value));
}

}  // namespace

FriendModel::FriendModel(const Json& facebookData) {
    setFacebookData(facebookData);
}

void FriendModel::setFacebookData(const Json& facebookData) {
    fb_id = toText(member(facebookData, "id"));
    firstname = toText(member(facebookData, "first_name"));
    lastname = toText(member(facebookData, "last_name"));
    installed = truthy(member(facebookData, "installed"));

    // The Graph API picture is used only for those who have the game installed, and then wins over
    // a picture_url in the record. The silhouette is the last resort.
    if (installed) {
        picture_url =
            fmt::format("{}/{}/picture?width={}", settings().graphApi, text::percentEncode(fb_id), PROFILE_PIC_WIDTH);
    } else if (const Json& picture = member(facebookData, "picture_url"); truthy(picture)) {
        picture_url = toText(picture);
    } else {
        picture_url = settings().assetHost + "/images/fb_silhouette.png";
    }

    // The mysterious id is enough by itself, without a hidden field in the record.
    if (fb_id == MYSTERIOUS_ID || truthy(member(facebookData, "hidden"))) isMysterious = _hidden = true;
    change.dispatch();
}

Json FriendModel::playerRecord(const std::string& facebookId, const std::string& firstName,
                               const std::string& lastName) {
    // Being marked as installed makes isZindyPlayer true and gives the friend a Graph API picture.
    return {{"id", facebookId}, {"first_name", firstName}, {"last_name", lastName}, {"installed", true}};
}

void FriendModel::setGameData(const Json& record) {
    // An unset received time reads as later than an unset sent time, so that the first gift counts as an answer.
    lastItemSentTimestamp = readTime(record, "lastItemSentTimestamp");
    // With no gifts in either direction, sent is 0 and received is 1, so received compares as the
    // later of the two.
    lastItemReceivedTimestamp = readTime(record, "lastItemReceivedTimestamp", 1);
    lastChallengeSentTimestamp = readTime(record, "lastChallengeSentTimestamp");
    lastChallengeReceivedTimestamp = readTime(record, "lastChallengeReceivedTimestamp", 1);
    setHiddenFromHomeList(truthy(member(record, "hiddenFromHomeList")));
    isInvitable = truthy(member(record, "isInvitable"));
    dailyBoostTimestamp = readTime(record, "dailyBoostTimestamp");
    setPhoenix(toInt(member(record, "prestige")));

    maxGiftReceivedIndex = readIndex(member(record, "maxGiftReceivedIndex"));
    missingGiftReceivedIndexes.clear();
    for (const Json& index : asArray(member(record, "missingGiftReceivedIndexes"))) {
        missingGiftReceivedIndexes.push_back(readIndex(index));
    }
    // recordReceivedIndex only appends higher indexes, so sorting once here keeps the list
    // ascending from then on.
    std::ranges::sort(missingGiftReceivedIndexes);

    // The history appends what it is given, so loading a record twice into one friend would count
    // its gifts twice in the totals.
    _history.setGameData(member(record, "gifts"), fb_id == FriendBotModel::ZOROD_ID);
}

// Every save writes one for each friend with a history. Its fields go straight into their places: a list of
// pairs would copy each value twice and look each key up among those before it.
Json FriendModel::getSaveObject() const {
    // Thirteen fixed fields and the optional last one; a new field should raise this. Appending
    // does not check for a key that is already there, so each key must appear once.
    constexpr size_t FIELDS = 14;
    Json record = Json::object();
    auto& fields = record.get_ref<Json::object_t&>();
    fields.reserve(FIELDS);
    fields.emplace_back("fb_id", fb_id);
    fields.emplace_back("lastItemSentTimestamp", lastItemSentTimestamp);
    fields.emplace_back("lastItemReceivedTimestamp", lastItemReceivedTimestamp);
    fields.emplace_back("lastChallengeSentTimestamp", lastChallengeSentTimestamp);
    fields.emplace_back("lastChallengeReceivedTimestamp", lastChallengeReceivedTimestamp);
    fields.emplace_back("gifts", getGiftsSaveModel());
    fields.emplace_back("dailyBoostTimestamp", dailyBoostTimestamp);
    fields.emplace_back("maxGiftReceivedIndex", maxGiftReceivedIndex);
    fields.emplace_back("missingGiftReceivedIndexes", missingGiftReceivedIndexes);
    fields.emplace_back("hiddenFromHomeList", _hiddenFromHomeList);
    fields.emplace_back("isInvitable", isInvitable);
    fields.emplace_back("firstName", firstname);
    fields.emplace_back("lastName", lastname);
    if (isSmartMatchFriend) fields.emplace_back("isSmartMatchFriend", true);
    return record;
}

// Overwrites what this friend had instead of adding to it. The history is copied as it stands, not
// loaded again, so the totals kept by the shared gifts do not count it twice. Nothing is announced
// or saved here.
void FriendModel::inheritHistory(const FriendModel& earlier) {
    lastItemSentTimestamp = earlier.lastItemSentTimestamp;
    lastItemReceivedTimestamp = earlier.lastItemReceivedTimestamp;
    lastChallengeSentTimestamp = earlier.lastChallengeSentTimestamp;
    lastChallengeReceivedTimestamp = earlier.lastChallengeReceivedTimestamp;
    dailyBoostTimestamp = earlier.dailyBoostTimestamp;
    maxGiftReceivedIndex = earlier.maxGiftReceivedIndex;
    missingGiftReceivedIndexes = earlier.missingGiftReceivedIndexes;
    _history = earlier._history;
}

void FriendModel::setHiddenFromHomeList(bool hidden) {
    _hiddenFromHomeList = hidden;
    change.dispatch();
    SaveManager::save();
}

int FriendModel::received() const {
    // With no index recorded and 12 gifts in the history, this returns 12 and keeps it. From then
    // on the recorded index decides, not the history.
    if (maxGiftReceivedIndex == 0) maxGiftReceivedIndex = _history.receivedEver();
    return maxGiftReceivedIndex;
}

int FriendModel::getReceivedByIdAtPhoenix(const std::string& giftId, int phoenix) const {
    return _history.receivedAtPhoenixById(giftId, phoenix);
}

void FriendModel::resetHistory(bool hard) {
    _history.reset(hard);
    // A soft reset ends here and leaves the times and indexes alone.
    if (!hard) return;
    setLastInteractionTimestamp(0);
    dailyBoostTimestamp = 0;
    // At 0, `received` falls back on the history, whose counts were reset above.
    maxGiftReceivedIndex = 0;
    missingGiftReceivedIndexes.clear();
}

void FriendModel::addGiftSent(const GiftModel& gift) {
    ProfileManager::setTotalGiftsSent(truncateToInt(ProfileManager::totalGiftsSent() + 1.0));
    (isItem(gift) ? lastItemSentTimestamp : lastChallengeSentTimestamp) = DateTimeUtils::getNowUTCMilliseconds();
    _history.addGiftSent(gift.id());
    // Sending a gift brings the friend back to the home list. This call also asks for a save, so
    // it comes after the time and the history are updated.
    setHiddenFromHomeList(false);
    change.dispatch();
}

void FriendModel::addGiftReceived(const GiftModel& gift, int giftReceivedIndex, const std::string&) {
    ProfileManager::setTotalGiftsReceived(truncateToInt(ProfileManager::totalGiftsReceived() + 1.0));
    (isItem(gift) ? lastItemReceivedTimestamp : lastChallengeReceivedTimestamp) =
        DateTimeUtils::getNowUTCMilliseconds();
    // Only the index is recorded; the history stays unchanged until addGiftReceivedToHistory.
    recordReceivedIndex(giftReceivedIndex);
    setHiddenFromHomeList(false);
    change.dispatch();
}

void FriendModel::recordReceivedIndex(int index) {
    const int highest = received();
    // A late gift fills its gap. An index that arrives twice finds nothing to erase and changes
    // nothing.
    if (index <= highest) {
        std::erase(missingGiftReceivedIndexes, index);
        return;
    }
    // With 5 as the highest, index 8 notes 6 and 7 as missing. Index 5000 notes only 4000 to 4999,
    // and the older gaps go unrecorded.
    for (int missing = std::max(highest + 1, index - MAX_RECORDED_GAP); missing < index; ++missing) {
        missingGiftReceivedIndexes.push_back(missing);
    }
    maxGiftReceivedIndex = index;
}

void FriendModel::addGiftReceivedToHistory(const GiftModel& gift) {
    _history.addGiftReceived(gift.id());
    change.dispatch();
}

UtcMillis FriendModel::lastInteractionTimestamp() const {
    // A friend loaded without any gift times gives 1, not 0, because setGameData reads an unset
    // received time as 1.
    return std::max(
        {lastItemSentTimestamp, lastChallengeSentTimestamp, lastItemReceivedTimestamp, lastChallengeReceivedTimestamp});
}

void FriendModel::setLastInteractionTimestamp(UtcMillis time) {
    lastItemSentTimestamp = lastChallengeSentTimestamp = time;
    lastItemReceivedTimestamp = lastChallengeReceivedTimestamp = time;
}

void FriendModel::setKivUser(const Ptr<KivUser>& user) {
    // Null is ignored, so a user once set can be replaced but not removed. Setting the same user
    // again would add a second listener.
    if (!user || user == _kivUser) return;
    // Without this, updates of the former user would still run applyKivUser on this friend.
    if (_kivUser) _kivUser->updated().removeAll(this);
    _kivUser = user;
    user->updated().add(this, &FriendModel::applyKivUser);
    // Applied at once, since the signal only tells of later updates. It reads _kivUser, which must
    // be set by now.
    applyKivUser();
}

void FriendModel::applyKivUser() {
    kiv_id = _kivUser->id();
    // The phoenix tier comes from the user's "prestige" value, the same key that setGameData reads
    // from the save.
    setPhoenix(toInt(_kivUser->getData("prestige")));
    setLevelInt(toInt(_kivUser->getData("levelInt")));
    change.dispatch();
}

}  // namespace logic
