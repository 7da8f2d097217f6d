#include "kivsdk/services/models/KivMe.h"

namespace kivsdk {

const ModelType KivMe::MODEL_TYPE = ModelType::of<KivMe, KivUser>("KivMe", {
                                                                               {"_account", &KivMe::_account},
                                                                               {"_isAnonymous", &KivMe::_isAnonymous},
                                                                           });

std::set<std::string> KivMe::doNotParse() const {
    return {"_duos"};
}

// A deep merge would mix up the records of a re-sorted list, and drop every value that has turned 0.
bool KivMe::mergeCustomData(const Json& newData) {
    return replaceDataKeys(newData);
}

}  // namespace kivsdk
