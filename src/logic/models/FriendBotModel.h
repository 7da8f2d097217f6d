#pragma once

#include "logic/models/FriendModel.h"
#include "logic/models/PendingGiftsBundle.h"

namespace logic {

// A friend played by the game. It sends passive gifts on a fixed schedule and a reply to each gift it gets, and
// always has the player's own level and tier.
class FriendBotModel : public FriendModel {
public:
    static constexpr auto ZOROD_ID = "1";
    // Of the item with which each phoenix tier starts.
    static constexpr auto WELCOME_FLOW_ID = "user::1::1";

    explicit FriendBotModel(const Json& botData);
    void init() override;

    bool isZindyPlayer() const override { return true; }
    bool hidden() const override { return hiddenByData; }
    int levelInt() const override;
    int phoenix() const override;
    int phoenixedLevel() const;
    // The picture of its state: working, breaking or broken.
    std::string pictureAssetName() const;

    void setGameData(const Json& record) override;
    Json getSaveObject() const override;
    // Also schedules the reply.
    void addGiftSent(const GiftModel& gift) override;

    // Extends the passive schedule. A time of 0 means now.
    void updatePassiveGifts(UtcMillis nowMs = 0);
    // The gifts that are due; null when there is none, or as many as were last offered.
    Ptr<PendingGiftsBundle> getPendingBundle(UtcMillis nowMs = 0);
    void setGiftsAsOpened(const PendingGiftsBundle& bundle);

    // Schedules the notification of the next gift.
    void deactivate();
    void repair();
    void reset();

    bool isBreaking = false;
    bool isBroken = false;
    int repairLevel = 0;  // The player's level at the last repair.

private:
    struct ScheduledGift {
        UtcMillis timestamp = 0;
        std::string kindId;  // Empty for a passive gift.
        bool opened = false;
        int giftReceivedIndex = 0;  // 0 until it is offered.
    };
    using Schedule = std::vector<ScheduledGift>;
    // The reply to the n-th gift takes min(multiplier x base^n, max) seconds.
    struct ReplyTime {
        double multiplier = 1;
        double base = 1;
        double max = 1;
    };

    static Schedule readSchedule(const Json& saved);
    static Json writeSchedule(const Schedule& schedule);
    std::vector<ScheduledGift*> scheduledGifts();
    void readBehaviour(const Json& giftSend);
    void scheduleReply(const GiftModel& gift);
    void dropSchedules();

    bool hiddenByData = false;
    std::vector<double> passiveIntervals;  // Seconds.
    bool passiveRepeat = false;
    ReplyTime replyTime;
    Schedule passiveGifts;
    Schedule activeGifts;
    // Gifts in the bundle offered last. The bundle itself holds its sender, so keeping it would be a cycle.
    size_t lastOfferedCount = 0;
};

}  // namespace logic
