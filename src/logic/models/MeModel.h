#pragma once

#include "logic/models/PlayerModel.h"

namespace logic {

// The local player. Change it through `ProfileManager`, which also tells the goals.
class MeModel : public PlayerModel {
public:
    // A whole number, never negative.
    double luck() const { return _luck; }
    void setLuck(double luck);
    // Luck per second, before the daily boost.
    double lps() const { return _lps; }
    void setLps(double lps);

    void setLevel(const Ptr<LevelModel>& level) override;
    // May lower the tier.
    void setPhoenix(int tier) override { storePhoenix(tier); }

    // Over all the friends who play.
    int received() const override;
    int sent() const override;

    double lastSaveTimestamp = 0;  // UTC seconds.
    int totalGiftsSent = 0;
    int totalGiftsReceived = 0;
    Json scheduledWonders = Json::object();

    Signal<> luckChange;
    Signal<> lpsChange;

private:
    double _luck = 0;
    double _lps = 0;
};

}  // namespace logic
