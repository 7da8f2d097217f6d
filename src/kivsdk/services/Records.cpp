#include "kivsdk/services/Records.h"

#include "kivsdk/datastore/Store.h"

namespace kivsdk {

namespace records {

std::string idOf(const Json& record, std::string_view idKey) {
    const std::string own = toText(member(record, idKey));
    return own.empty() ? toText(member(record, "id")) : own;
}

void copyKeys(KivModel& model, const Json& record, std::initializer_list<KeyToField> keys) {
    for (const auto& [key, field] : keys) {
        if (hasMember(record, key)) model.changeProperty(field, member(record, key));
    }
}

std::vector<std::string> textsOf(const Json& list) {
    std::vector<std::string> texts;
    for (const Json& element : asArray(list)) texts.push_back(toText(element));
    return texts;
}

Json unlessEmpty(const std::string& text) {
    return text.empty() ? Json() : Json(text);
}

bool isStored(const KivModel& model) {
    return Store::instance().getModel(model.modelType(), model.id()).get() == &model;
}

void updateIfStored(const Ptr<KivModel>& model) {
    if (isStored(*model)) Store::instance().updateModel(model, true);
}

}  // namespace records

}  // namespace kivsdk
