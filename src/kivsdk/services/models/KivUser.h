#pragma once

#include "kivsdk/services/models/KivProfile.h"

namespace kivsdk {

class KivChat;
class KivDuo;
class KivMultiplayerGame;

// Another player. The custom data (`getData`) is the record that the game server keeps for them.
class KivUser : public KivModel {
public:
    using KivModel::KivModel;
    static const ModelType MODEL_TYPE;

    // False for a person who is known only by the identifier through which they were reached.
    bool isKivUserCreated() const;
    // Null for a user of whom only the custom data has arrived.
    Ptr<KivProfile> profile() const { return _profile; }

    // The contacts through which the player reached this user.
    std::vector<Ptr<KivDuo>> duos() const;
    // The contact made between the two accounts themselves, else the first; null when there is none.
    Ptr<KivDuo> defaultDuo() const;
    Ptr<KivChat> chat() const;
    std::vector<Ptr<KivMultiplayerGame>> games() const;
    bool blocking() const;
    bool hasEmail(const std::string& email) const;
    bool hasPhoneNumber(const std::string& number) const;

    Ptr<KivProfile> _profile;
    bool deleted = false;
    std::vector<Weak<KivDuo>> _duos;
};

}  // namespace kivsdk
