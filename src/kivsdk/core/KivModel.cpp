/*
 * Implements the change operations of a model and its signals. Each operation compares the new
 * value with what the model holds, writes it, and ends in `noteChange`, which moves the state.
 * Changing the id also goes through the store. Free data passes through `mergeData`, except where
 * whole top-level keys are replaced.
 */
#include "kivsdk/core/KivModel.h"

#include <fmt/format.h>

#include "kivsdk/core/DataMerge.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/utils/KivLogger.h"

namespace kivsdk {
namespace {

using ModelSignal = Signal<Ptr<KivModel>>;

// Only asking for a signal creates it. The dispatch methods test the pointer, so a model that
// nobody listens to never allocates one.
ModelSignal& madeOnFirstUse(std::unique_ptr<ModelSignal>& signal) {
    if (!signal) signal = std::make_unique<ModelSignal>();
    return *signal;
}

// Free data arrives as a value or as its JSON text.
std::optional<Json> readFreeData(const Json& data) {
    return data.is_string() ? parseJson(data.get_ref<const std::string&>()) : std::optional<Json>(std::in_place, data);
}

void logRefusal(std::string_view operation, std::string_view field, std::string_view reason) {
    KivLogger::error(fmt::format("KivModel.{} {}", operation, field), reason);
}

}  // namespace

// The id is not among the listed fields, which is why `changeProperty` handles "_id" before it
// looks up a field.
const ModelType KivModel::MODEL_TYPE = ModelType::of<KivModel>("KivModel", {{"_data", &KivModel::_data}});

ModelSignal& KivModel::updated() {
    return madeOnFirstUse(_updated);
}

ModelSignal& KivModel::removed() {
    return madeOnFirstUse(_removed);
}

void KivModel::dispatchUpdated() {
    if (_updated) _updated->dispatch(shared(this));
}

void KivModel::dispatchRemoved() {
    if (_removed) _removed->dispatch(shared(this));
}

const Json& KivModel::getData(std::string_view key) const {
    // The result may refer into `_data`, so do not keep it across a change.
    return _data.is_null() ? _data : member(_data, key);
}

Ptr<KivModel> KivModel::remove() {
    return Store::instance().removeModel(shared(this));
}

bool KivModel::changeProperty(std::string_view name, const FieldValue& value) {
    if (name == "_id") return noteChange(changeId(toText(value.data)));
    const ModelField* field = modelType().field(name);
    const FieldValue before = field ? field->read(*this) : FieldValue();
    if (!field || !field->write(*this, value)) {
        logRefusal("changeProperty", name, field ? "the value does not fit the field" : "no such field");
        return noteChange(false);
    }
    // The field is read again because writing converts the value: comparing what was stored before
    // and after keeps a mere difference of type from counting as a change.
    const FieldValue after = field->read(*this);
    const bool childChanged = std::ranges::any_of(value.models, [](const auto& child) { return isBusy(child); });
    return noteChange(before.data != after.data || before.models != after.models, childChanged) || childChanged;
}

bool KivModel::changeId(const std::string& newId) {
    if (newId == _id) return false;
    // The store must be told before `_id` is assigned: the call passes only the new id, and the
    // model still carries the old one.
    Store::instance().changeID(newId, shared(this));
    _id = newId;
    return true;
}

bool KivModel::changeDynamicProperty(std::string_view name, const Json& newData) {
    const ModelField* field = modelType().field(name);
    if (!field || field->kind != ModelField::Kind::Data) {
        logRefusal("changeDynamicProperty", name, "no such free-data field");
        return noteChange(false);
    }
    const auto incoming = readFreeData(newData);
    FieldValue current = field->read(*this);
    // The merge works on a copy, which is written back only if it changed. Text that does not
    // parse leaves the field alone.
    return noteChange(incoming && mergeData(current.data, *incoming) && field->write(*this, current));
}

// An answer mostly repeats what the model holds, and the data may be a whole saved game, so only the members that
// differ are copied.
bool KivModel::replaceDataKeys(const Json& newData) {
    std::optional<Json> parsed;
    if (newData.is_string()) parsed = parseJson(newData.get_ref<const std::string&>());
    const Json* incoming = newData.is_string() ? (parsed ? &*parsed : nullptr) : &newData;
    // Without an object on both sides there are no keys to replace, so the deep merge takes over.
    if (!incoming || !incoming->is_object() || !_data.is_object()) return changeDynamicProperty("_data", newData);
    bool changed = false;
    // With {"a": {"x": 1, "y": 2}, "b": 3} held and {"a": {"x": 1}} given, "a" loses "y" and "b"
    // stays; a deep merge would have kept "y".
    for (const auto& [key, value] : incoming->get_ref<const Json::object_t&>()) {
        const auto found = _data.find(key);
        if (found == _data.end()) {
            _data[key] = value;
        } else if (*found != value) {
            *found = value;
        } else {
            continue;
        }
        changed = true;
    }
    return noteChange(changed);
}

bool KivModel::mergeCustomEntry(const Json& entry) {
    bool changed = false;
    for (const auto& [key, value] : asObject(entry).items()) {
        // `|=` does not short-circuit, so the later keys are still merged after one has changed. A
        // later key without a change does not undo the `Changed` state.
        changed |= key == "data" ? mergeCustomData(value) : changeDynamicProperty("_" + key, value);
    }
    return changed;
}

bool KivModel::mergeCustomData(const Json& newData) {
    return changeDynamicProperty("_data", newData);
}

// `Changed` is the strongest state: a sub-change never lowers it. An operation that changes
// nothing turns `Written` into `Idle`, but leaves `Changed` and `SubChange` as they are, so
// earlier changes are not forgotten. For example, `Written` with only a busy child becomes
// `SubChange`.
bool KivModel::noteChange(bool changed, bool childChanged) {
    if (changed) {
        _state = State::Changed;
    } else if (_state != State::Changed && childChanged) {
        _state = State::SubChange;
    } else if (_state == State::Written) {
        _state = State::Idle;
    }
    return changed;
}

}  // namespace kivsdk
