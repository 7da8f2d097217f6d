#include "kivsdk/services/models/KivMultiplayerGame.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/services/models/KivApp.h"
#include "kivsdk/services/models/KivDuo.h"
#include "kivsdk/services/models/KivMe.h"
#include "platform/core/Text.h"

namespace kivsdk {

const ModelType KivMultiplayerGame::MODEL_TYPE =
    ModelType::of<KivMultiplayerGame>("KivMultiplayerGame", {
                                                                {"_rawState", &KivMultiplayerGame::_rawState},
                                                                {"_lastActionAt", &KivMultiplayerGame::_lastActionAt},
                                                                {"_app", &KivMultiplayerGame::_app},
                                                                {"_connection", &KivMultiplayerGame::_connection},
                                                            });

std::string KivMultiplayerGame::state() const {
    if (_rawState.empty()) return {};
    if (text::contains(_rawState, "deleted")) return DELETED;

    const auto pieces = text::split(_rawState, "_");
    if (pieces.size() < 2) return OPPONENT_TURN;
    const auto me = Kiv::me();
    if (me && pieces[1] == me->id()) return text::contains(_rawState, "firstTurn") ? MY_TURN_NEW : MY_TURN;
    return text::contains(_rawState, "canNudge") ? OPPONENT_TURN_NUDGE : OPPONENT_TURN;
}

Ptr<KivUser> KivMultiplayerGame::opponent() const {
    const auto contact = std::dynamic_pointer_cast<KivDuo>(connection());
    return contact ? contact->user() : nullptr;
}

uint32_t KivMultiplayerGame::myScore() const {
    return score(Kiv::me());
}

uint32_t KivMultiplayerGame::myGlobalScore() const {
    return globalScore(Kiv::me());
}

uint32_t KivMultiplayerGame::scoreIn(std::string_view table, const Ptr<KivUser>& user) const {
    if (!user) return 0;
    const int64_t score = truncateToInt64(toNumber(member(getData(table), user->id())));
    return static_cast<uint32_t>(std::clamp<int64_t>(score, 0, std::numeric_limits<uint32_t>::max()));
}

std::string KivMultiplayerGame::openURL() const {
    const std::string base = _app ? _app->openURL() : "";
    if (base.empty() || !opponent() || !Kiv::me() || !Kiv::app()) return {};
    return base + "challenge/" + text::percentEncode(opponent()->id()) +
           "/?userId=" + text::percentEncode(Kiv::me()->id()) + "&appId=" + Kiv::appId();
}

Ptr<KivModel> KivMultiplayerGame::remove() {
    const auto alive = shared(this);
    if (const auto owner = connection()) {
        auto others = owner->games();
        std::erase(others, alive);
        owner->changeIterableProperty(&KivConnection::_games, others, true);
        Kiv::store().updateModel(owner);
    }
    return KivModel::remove();
}

}  // namespace kivsdk
