#pragma once

#include "logic/models/FriendGiftsHistoryModel.h"
#include "logic/models/GiftModel.h"
#include "logic/models/PlayerModel.h"

namespace kivsdk {
class KivUser;
}

namespace logic {

// Another player: a Facebook friend who plays or can be invited, a smart-match stranger, or the mysterious friend.
class FriendModel : public PlayerModel {
public:
    static constexpr int PROFILE_PIC_WIDTH = 200;
    static constexpr auto MYSTERIOUS_ID = "mysterious";

    // The record holds "id", "first_name", "last_name", "installed", and may hold "picture_url" and "hidden".
    explicit FriendModel(const Json& facebookData);
    void setFacebookData(const Json& facebookData);
    // Such a record, for somebody who plays.
    static Json playerRecord(const std::string& facebookId, const std::string& firstName, const std::string& lastName);

    // The friend's record in the saved game.
    virtual void setGameData(const Json& record);
    virtual Json getSaveObject() const;
    Json getGiftsSaveModel() const { return _history.getGiftsSaveModel(); }
    // Takes over what passed between the player and this same person under an earlier id.
    void inheritHistory(const FriendModel& earlier);

    virtual bool isZindyPlayer() const { return installed; }
    bool isInvitedFriend() const { return sent() > 0; }
    // Left out of the lists and searches.
    virtual bool hidden() const { return _hidden; }
    void setHidden(bool hidden) { _hidden = hidden; }
    bool hiddenFromHomeList() const { return _hiddenFromHomeList; }
    // Announces a change and saves, whatever the value.
    void setHiddenFromHomeList(bool hidden);

    // Over all phoenix tiers.
    int sent() const override { return _history.sentEver(); }
    int received() const override;
    int getReceivedByIdAtPhoenix(const std::string& giftId, int phoenix) const;
    const FriendGiftsHistoryModel& history() const { return _history; }
    void resetHistory(bool hard = false);

    virtual void addGiftSent(const GiftModel& gift);
    // Notes that a gift arrived. It joins the collection only through `addGiftReceivedToHistory`.
    void addGiftReceived(const GiftModel& gift, int giftReceivedIndex, const std::string& flowId = {});
    void addGiftReceivedToHistory(const GiftModel& gift);

    // The latest of the four gift times. Setting it sets all four.
    UtcMillis lastInteractionTimestamp() const;
    void setLastInteractionTimestamp(UtcMillis time);

    // The friend's SDK user, from which the level and the phoenix tier follow.
    const Ptr<KivUser>& kivUser() const { return _kivUser; }
    void setKivUser(const Ptr<KivUser>& user);

    bool isMysterious = false;
    bool isSuggested = false;
    bool isInvitable = false;
    UtcMillis dailyBoostTimestamp = 0;
    UtcMillis lastItemSentTimestamp = 0;
    UtcMillis lastChallengeSentTimestamp = 0;
    UtcMillis lastItemReceivedTimestamp = 0;
    UtcMillis lastChallengeReceivedTimestamp = 0;
    // 0 until one is recorded; reading `received` then fills it from the history.
    mutable int maxGiftReceivedIndex = 0;
    // The indexes below the highest that never arrived, ascending.
    std::vector<int> missingGiftReceivedIndexes;

    Signal<> change;

private:
    void recordReceivedIndex(int index);
    void applyKivUser();

    bool installed = false;
    bool _hidden = false;
    bool _hiddenFromHomeList = false;
    FriendGiftsHistoryModel _history;
    Ptr<KivUser> _kivUser;
};

using FriendList = std::vector<Ptr<FriendModel>>;

}  // namespace logic
