#pragma once

#include "logic/models/LevelModel.h"
#include "platform/core/Signal.h"

namespace logic {

// What the game knows of any player: the local one, a friend, a stranger or the bot.
class PlayerModel : public Object {
public:
    std::string displayName() const { return firstname + " " + lastname; }

    // Gift points. The level follows them, and they stop growing at the last level.
    double xp() const { return _xp; }
    void setXp(double xp);

    // The first level until one is set; null while the level table is empty.
    Ptr<LevelModel> level() const;
    virtual void setLevel(const Ptr<LevelModel>& level) { _level = level; }
    // 0 while the level table is empty.
    virtual int levelInt() const;
    // A number outside the table gives its nearest level. The gift points stay as they are.
    void setLevelInt(int number);

    // The share of the way to the next level, to three significant digits; NaN at the last level.
    double progression() const;
    void setProgression(double share);

    virtual int phoenix() const { return _phoenix; }
    // Never lowers the tier.
    virtual void setPhoenix(int tier);

    // Gifts that the local player has received from this one, and has sent to this one.
    virtual int received() const { return 0; }
    virtual int sent() const { return 0; }

    std::string fb_id;
    std::string kiv_id;
    std::string picture_url;
    std::string firstname;
    std::string lastname;
    bool isSmartMatchFriend = false;

    Signal<> xpChange;
    Signal<Ptr<LevelModel>, Ptr<LevelModel>> levelChange;  // The previous level and the new one.
    Signal<> phoenixChange;

protected:
    // Keeps the tier within 0 to 7, and announces a change.
    void storePhoenix(int tier);

private:
    bool atLastLevel() const;

    int _phoenix = 0;
    double _xp = 0;
    Ptr<LevelModel> _level;
};

}  // namespace logic
