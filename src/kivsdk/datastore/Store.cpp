/*
 * Keeps models in memory by type and id, and carries their changes to listeners and to the local
 * database. An update stores the model, queues its signals and, from the second time on, may write
 * its row; a removal deletes the row and the entry, then tells listeners at once. Lists are
 * reconciled by flagging models, clearing the flag on update and removing what is still flagged.
 * Custom data is fetched from or sent to the server and merged into the stored models through the
 * same update.
 */
#include "kivsdk/datastore/Store.h"

#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/datastore/LocalDatabase.h"
#include "kivsdk/server/KivServerRequest.h"
#include "kivsdk/utils/signals/KivSignalQueue.h"
#include "platform/core/Host.h"

namespace kivsdk {
namespace {

void deleteRow(const ModelType& type, const std::string& id) {
    LocalDatabase::removeEntriesOfTableWithValue(type.tableName(), "id", id);
}

// Fails an answer without "update", which would otherwise pass for one with nothing new.
Future<Json> askForCustomModels(const char* path, Json data) {
    return KivServerRequest::call(path, std::move(data)).refine([](const Json& answer) {
        if (member(answer, "update").is_object()) return Either<Json>::Right(answer);
        return Either<Json>::Left(ServerError(KivSdkErrors::SERVER_ERROR));
    });
}

// For the field "notes" and the id "7" this looks under update, then notes, then 7, the nesting
// that an update request uses as well.
const Json& customEntry(const Json& answer, const std::string& fieldName, const std::string& id) {
    return member(member(member(answer, "update"), fieldName), id);
}

}  // namespace

Store& Store::instance() {
    static Store single;
    return single;
}

SignalBase& Store::signal(const ModelType& type, Change change) {
    // Signals are created on first use and are not erased, not even by a purge, so references to
    // them stay valid.
    Ptr<SignalBase>& slot = signals[&type][change];
    if (!slot) slot = type.createSignal();
    return *slot;
}

void Store::queueSignal(Change change, const Ptr<KivModel>& model) {
    const SignalBase& target = signal(model->modelType(), change);
    // The queued callback holds the model itself, so it can still be announced after it has left
    // the store.
    KivSignalQueue::instance().queue(target, model, [&target, model] { model->modelType().dispatchTo(target, model); });
}

Ptr<KivModel> Store::getModel(const ModelType& type, const std::string& id) const {
    const auto ofType = models.find(&type);
    if (ofType == models.end()) return nullptr;
    const auto found = ofType->second.find(id);
    return found == ofType->second.end() ? nullptr : found->second;
}

Ptr<KivModel> Store::getOrAddModel(const ModelType& type, const std::string& id) {
    const auto stored = getModel(type, id);
    return stored ? stored : updateModel(type.create(id));
}

void Store::update(const Ptr<KivModel>& model, bool dispatchNow, bool write) {
    // A model in any other state is neither stored nor announced; it just loses its garbage flag
    // below.
    if (model->_state == KivModel::State::Changed || model->_state == KivModel::State::SubChange) {
        // Another object stored under the same id is replaced, and that counts as an update, not
        // as an addition.
        const bool isNew = models[&model->modelType()].insert_or_assign(model->id(), model).second;
        if (isNew) {
            // The state is left as it is here, so the next update passes the test above again and
            // reaches the write.
            queueSignal(Added, model);
        } else {
            announceUpdate(model, write);
        }
        queueSignal(Changed, model);
    }
    // Cleared even when nothing changed, because being named by an answer is enough to keep a
    // model from being taken out.
    model->_isGarbage = false;
    if (dispatchNow) KivSignalQueue::instance().releaseSignalDispatchQueue();
}

void Store::announceUpdate(const Ptr<KivModel>& model, bool write) {
    queueSignal(Updated, model);
    if (model->_updated) KivSignalQueue::instance().queueSignalWithValue(*model->_updated, model);
    // The write comes before the state changes, since ModelRow encodes only models that are still
    // marked Changed.
    if (write) LocalDatabase::instance().insertModel(model);
    model->_state = write ? KivModel::State::Written : KivModel::State::Idle;
}

Ptr<KivModel> Store::removeModelById(const ModelType& type, const std::string& id) {
    const auto model = getModel(type, id);
    if (!model) return nullptr;
    // The row goes first, so that a listener that stores the id anew keeps its own.
    deleteRow(type, id);
    // The entry goes before the listeners are called, so they no longer find the model, while the
    // local pointer keeps it alive for them.
    models[&type].erase(id);
    model->dispatchRemoved();
    type.dispatchTo(signal(type, Removed), model);
    type.dispatchTo(signal(type, Changed), model);
    return model;
}

Ptr<KivModel> Store::removeModel(const Ptr<KivModel>& model) {
    // Goes by type and id, so it removes whatever object is stored under them, even if that is not
    // the one passed in.
    return removeModelById(model->modelType(), model->id());
}

void Store::changeID(const std::string& newID, const Ptr<KivModel>& model) {
    const ModelType& type = model->modelType();
    // The old id is read from the model, so this must be called before the model takes the new
    // one. Nothing happens when no model is stored under the old id.
    if (models[&type].erase(model->id()) == 0) return;
    models[&type][newID] = model;
    // Deletes the row of the old id. No row is written for the new one here, and no signal is
    // sent.
    deleteRow(type, model->id());
}

void Store::purgeStore() {
    // The rows in the database stay.
    models.clear();
}

Store::Properties Store::filter(const std::string& propName, const FieldValue& propVal) {
    // No name means no conditions, which any model meets, so the whole class matches.
    return propName.empty() ? Properties() : Properties{{propName, propVal}};
}

// Answers a list of its own, so callers can remove models from the store while going through it.
Store::Models Store::matching(const ModelType& type, const Properties& properties) const {
    const auto ofType = models.find(&type);
    if (ofType == models.end()) return {};
    Models found;
    for (const auto& [id, model] : ofType->second) {
        const auto holds = [&](const Properties::value_type& property) {
            // The id is compared with the key in the store, not read through a field.
            if (property.first == "id" || property.first == "_id") return property.second.looselyEquals(id);
            const ModelField* field = type.field(property.first);
            // An unknown name is a programming error, but it shows only when a stored model is
            // tested against it.
            if (!field) throw std::logic_error(type.qualifiedName() + " has no field " + property.first);
            return property.second.looselyEquals(field->read(*model));
        };
        if (std::ranges::all_of(properties, holds)) found.push_back(model);
    }
    return found;
}

void Store::flagGarbage(const Models& candidates) {
    for (const auto& model : candidates) model->_isGarbage = true;
}

void Store::takeOut(const Models& candidates) {
    for (const auto& model : candidates) {
        // The flag is read at this moment, because a listener to an earlier removal may have
        // updated the model and so cleared it.
        if (model->_isGarbage) removeIfStillStored(model);
    }
}

void Store::removeAllBut(const Models& keep, const Models& candidates) {
    for (const auto& model : candidates) {
        // Compares objects, not ids: another object with the same id in `keep` does not protect a
        // candidate.
        if (std::ranges::count(keep, model) == 0) removeIfStillStored(model);
    }
}

// Removing one model may already have taken others along.
void Store::removeIfStillStored(const Ptr<KivModel>& model) {
    // The same object must still be stored. If a listener has put a new model under this id, that
    // one is left alone.
    if (getModel(model->modelType(), model->id()) == model) model->remove();
}

Future<Store::Models> Store::fetchCustomModels(const ModelType& type, const std::vector<std::string>& ids,
                                               const std::string& fieldName, bool dispatchSignals) {
    Json request;
    // For the ids 1 and 2 in "notes" the body is {"batch": {"notes": ["1", "2"]}}.
    request["batch"][fieldName] = ids;
    return askForCustomModels("/models/get", request).map(unowned, [=, this, &type](const Json& answer) {
        Models fetched;
        // Follows the request and not the answer, so the result has one model per id in the same
        // order, and a repeated id gives the same model twice.
        for (const std::string& id : ids) {
            const auto model = getOrAddModel(type, id);
            model->mergeCustomEntry(customEntry(answer, fieldName, id));
            // For a model that was just added this is the second update, the one that can write
            // its row.
            fetched.push_back(updateModel(model));
        }
        if (dispatchSignals) KivSignalQueue::instance().releaseSignalDispatchQueue();
        return fetched;
    });
}

Json Store::customModelUpdate(const KivModel& model, const Json& data, const std::string& fieldName) {
    Json request;
    // For the id "7" in "notes" the body is {"update": {"notes": {"7": {"data": ...}}}}.
    request["update"][fieldName][model.id()]["data"] = data;
    return request;
}

Future<> Store::sendCustomModel(const Ptr<KivModel>& model, const Json& data, const std::string& fieldName,
                                Callback<Json> delegate) {
    const bool delegated = static_cast<bool>(delegate);
    return askForCustomModels("/models/set", customModelUpdate(*model, data, fieldName))
        .map(unowned, [=, this](const Json& answer) {
            // With a delegate the model is neither merged nor updated, so applying the answer is
            // left to the delegate.
            if (delegated) return delegate(answer);
            model->mergeCustomEntry(customEntry(answer, fieldName, model->id()));
            updateModel(model, true);
        });
}

std::vector<Json> Store::recordsWithIds(const Json& map) {
    std::vector<Json> records;
    // Arrays pass as well; their keys are the positions, so a first record without an id gets "0".
    if (!map.is_structured()) return records;
    for (const auto& [key, entry] : map.items()) {
        if (!entry.is_object()) continue;
        records.push_back(entry);
        // The entry {"name": "A"} under the key "7" becomes {"name": "A", "id": "7"}. The id is
        // added to the copy, so the given data stays unchanged.
        if (!hasMember(entry, "id")) records.back()["id"] = key;
    }
    return records;
}

void Store::logStore() const {
    // A type whose last model was removed keeps its empty map and is still listed, with no ids.
    for (const auto& [type, ofType] : models) {
        host().log(type->qualifiedName() + " : [");
        for (const auto& [id, model] : ofType) host().log("    " + id);
        host().log("]");
    }
}

}  // namespace kivsdk
