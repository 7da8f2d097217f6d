#pragma once

#include "kivsdk/core/KivModel.h"

namespace kivsdk {

class KivChat;
class KivMultiplayerGame;

// What contacts and groups have in common: a chat and turn-based games.
class KivConnection : public KivModel {
public:
    using KivModel::KivModel;
    static const ModelType MODEL_TYPE;

    Ptr<KivChat> chat() const { return _chat; }
    std::vector<Ptr<KivMultiplayerGame>> games() const { return _games; }
    bool isArchived() const { return _isArchived; }

    // Removes the chat and the games first.
    Ptr<KivModel> remove() override;

    Ptr<KivChat> _chat;
    bool _isArchived = false;
    std::vector<Ptr<KivMultiplayerGame>> _games;
};

}  // namespace kivsdk
