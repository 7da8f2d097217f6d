#include "kivsdk/services/models/KivFacebookProfile.h"

namespace kivsdk {

const ModelType KivFacebookProfile::MODEL_TYPE = ModelType::of<KivFacebookProfile, KivProfile>(
    "KivFacebookProfile", {
                              {"_updateTime", &KivFacebookProfile::_updateTime},
                              {"_installed", &KivFacebookProfile::_installed},
                          });

KivFacebookProfile::KivFacebookProfile(std::string facebookId) : KivProfile(std::move(facebookId)) {}

}  // namespace kivsdk
