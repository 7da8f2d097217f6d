#pragma once

#include "kivsdk/core/KivModel.h"

namespace kivsdk {

class KivApp;
class KivConnection;
class KivUser;

// A turn-based game of one app between the player and one contact.
class KivMultiplayerGame : public KivModel {
public:
    static constexpr auto MY_TURN_NEW = "myTurnNew";
    static constexpr auto MY_TURN = "myTurn";
    static constexpr auto OPPONENT_TURN_NUDGE = "opponentTurnNudge";
    static constexpr auto OPPONENT_TURN = "opponentTurn";
    static constexpr auto DELETED = "deleted";

    using KivModel::KivModel;
    static const ModelType MODEL_TYPE;

    Ptr<KivApp> app() const { return _app; }
    Ptr<KivConnection> connection() const { return _connection.lock(); }
    const std::string& lastActionAt() const { return _lastActionAt; }
    // One of the names above, as the logged-in player sees the game; empty until a record gives a state.
    // (`KivModel::state` is the model's change state.)
    std::string state() const;
    // Null unless the connection is a contact.
    Ptr<KivUser> opponent() const;

    // A score that is not known is 0.
    uint32_t score(const Ptr<KivUser>& user) const { return scoreIn("scores", user); }
    uint32_t myScore() const;
    uint32_t opponentScore() const { return score(opponent()); }
    uint32_t globalScore(const Ptr<KivUser>& user) const { return scoreIn("globalScores", user); }
    uint32_t myGlobalScore() const;
    uint32_t opponentGlobalScore() const { return globalScore(opponent()); }
    // The address that opens this game in its app; empty when the device cannot.
    std::string openURL() const;

    // Also leaves its connection's games.
    Ptr<KivModel> remove() override;

    // The server's: "turn_<user id>", perhaps with "_firstTurn" or "_canNudge"; "deletedBy_<user id>"; "deleted".
    std::string _rawState;
    std::string _lastActionAt;
    Ptr<KivApp> _app;
    Weak<KivConnection> _connection;

private:
    uint32_t scoreIn(std::string_view table, const Ptr<KivUser>& user) const;
};

}  // namespace kivsdk
