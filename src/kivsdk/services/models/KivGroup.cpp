#include "kivsdk/services/models/KivGroup.h"

#include "kivsdk/services/models/KivUser.h"

namespace kivsdk {

const ModelType KivGroup::MODEL_TYPE =
    ModelType::of<KivGroup, KivConnection>("KivGroup", {
                                                           {"_topic", &KivGroup::_topic},
                                                           {"_canAddMembers", &KivGroup::_canAddMembers},
                                                           {"_canSetNotifSetting", &KivGroup::_canSetNotifSetting},
                                                           {"_canEditTopic", &KivGroup::_canEditTopic},
                                                           {"_isPublic", &KivGroup::_isPublic},
                                                           {"_pictureUrl", &KivGroup::_pictureUrl},
                                                           {"_nbSenders", &KivGroup::_nbSenders},
                                                           {"_dateJoined", &KivGroup::_dateJoined},
                                                           {"_users", &KivGroup::_users},
                                                           {"_pendingIdentifiers", &KivGroup::_pendingIdentifiers},
                                                       });

int KivGroup::memberCount() const {
    return static_cast<int>(_users.size() + _pendingIdentifiers.size());
}

std::string KivGroup::dateJoined(const KivUser& user) const {
    return toText(member(_dateJoined, user.id()));
}

}  // namespace kivsdk
