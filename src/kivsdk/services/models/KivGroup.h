#pragma once

#include "kivsdk/services/models/KivConnection.h"

namespace kivsdk {

class KivUser;

// A connection between the player and several people.
class KivGroup : public KivConnection {
public:
    using KivConnection::KivConnection;
    static const ModelType MODEL_TYPE;

    const std::string& topic() const { return _topic; }
    bool isPublic() const { return _isPublic; }
    const std::string& pictureUrl() const { return _pictureUrl; }
    // The users, the player among them, and the invited people who are not users yet.
    int memberCount() const;
    std::vector<Ptr<KivUser>> users() const { return _users; }
    std::vector<std::string> pendingIdentifiers() const { return _pendingIdentifiers; }
    int nbSenders() const { return _nbSenders; }
    // Empty when it is not known.
    std::string dateJoined(const KivUser& user) const;
    bool canAddMembers() const { return _canAddMembers; }
    bool canSetNotifSetting() const { return _canSetNotifSetting; }
    bool canEditTopic() const { return _canEditTopic; }

    std::string _topic;
    bool _canAddMembers = false;
    bool _canSetNotifSetting = false;
    bool _canEditTopic = false;
    bool _isPublic = false;
    std::string _pictureUrl;
    int _nbSenders = 0;
    Json _dateJoined = Json::object();
    std::vector<Ptr<KivUser>> _users;
    std::vector<std::string> _pendingIdentifiers;
};

}  // namespace kivsdk
