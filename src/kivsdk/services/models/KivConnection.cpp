#include "kivsdk/services/models/KivConnection.h"

#include "kivsdk/services/models/KivChat.h"
#include "kivsdk/services/models/KivMultiplayerGame.h"

namespace kivsdk {

const ModelType KivConnection::MODEL_TYPE =
    ModelType::of<KivConnection>("KivConnection", {
                                                      {"_chat", &KivConnection::_chat},
                                                      {"_isArchived", &KivConnection::_isArchived},
                                                      {"_games", &KivConnection::_games},
                                                  });

Ptr<KivModel> KivConnection::remove() {
    const auto alive = shared(this);
    if (_chat) _chat->remove();
    for (const auto& game : games()) game->remove();
    return KivModel::remove();
}

}  // namespace kivsdk
