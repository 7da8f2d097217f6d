/*
 * Encodes a changed model, and the changed models reachable through it, as database rows. Making a
 * reference to a model yields its "table|id" text and, as a side effect, encodes the model's row
 * when it has changed and was not met before. Encoding that row makes references to further
 * models, so the walk goes depth first and a row is added after those it depends on. The set of
 * models met belongs to one walk.
 */
#include "kivsdk/datastore/ModelRow.h"

#include "kivsdk/core/KivModel.h"
#include "kivsdk/utils/KivLogger.h"
#include "platform/core/Host.h"
#include "platform/core/KeyStore.h"
#include "platform/core/Text.h"

namespace kivsdk {
namespace {

// The elements "a" and "b" under the tag basic become basic^["a", "b"], while no elements give
// empty^[] whatever tag was asked for.
std::string taggedList(const std::string& tag, const Json& elements) {
    std::vector<std::string> texts;
    for (const Json& element : elements) texts.push_back(stringify(element));
    return (texts.empty() ? ModelRow::TAG_EMPTY : tag) + ModelRow::TAG_SEPARATOR + "[" + text::join(texts, ", ") + "]";
}

// An empty secret becomes null and is not sealed. The reader skips null columns.
Json sealed(const std::string& secret) {
    return secret.empty() ? Json() : Json(host().keyStore().seal(secret));
}

// One write: collects the row of every changed model that it meets, once each.
class Encoder {
public:
    Json reference(const KivModel& model) {
        const ModelType& type = model.modelType();
        if (model.id().empty()) {
            KivLogger::error("attempting to write model with no id ", type.qualifiedName());
            return nullptr;
        }
        // The model is marked as met before its row is built, or two changed models that refer to
        // each other would recurse without end. A model in another state gives just its reference,
        // and the walk does not go on through it.
        if (model.state() == KivModel::State::Changed && met.insert(&model).second) addRow(model);
        return type.tableName() + ModelRow::REFERENCE_SEPARATOR + model.id();
    }

    std::vector<ModelRow> rows;

private:
    void addRow(const KivModel& model) {
        const ModelType& type = model.modelType();
        const auto skipped = model.doNotParse();
        Json columns = Json::object();
        auto& named = columns.get_ref<Json::object_t&>();
        // Room for the fields and for the two columns that come before them.
        named.reserve(type.fields().size() + 2);
        // Appending directly skips the search for an existing key, which an empty object cannot
        // hold.
        named.emplace_back(ModelRow::ID, model.id());
        named.emplace_back(ModelRow::TYPE_NAME, type.qualifiedName());
        for (const ModelField* field : type.fields()) {
            if (!skipped.contains(field->name)) columns[field->name] = encode(*field, field->read(model));
        }
        // Added after its columns are encoded, so that the rows of the models it refers to already
        // stand before it.
        rows.push_back({type.tableName(), std::move(columns)});
    }

    // The value is the field's own copy, so its data moves into the row.
    Json encode(const ModelField& field, FieldValue&& value) {
        if (field.storage == ModelField::Storage::Sealed) return sealed(toText(value.data));
        switch (field.kind) {
            case ModelField::Kind::Reference:
                return value.models.empty() ? Json() : reference(*value.models.front());
            case ModelField::Kind::ReferenceList:
                return taggedList(ModelRow::TAG_MODEL, references(value.models));
            case ModelField::Kind::TextList:
                return taggedList(ModelRow::TAG_BASIC, value.data);
            default:
                return std::move(value.data);
        }
    }

    Json references(const std::vector<Ptr<KivModel>>& models) {
        Json all = Json::array();
        for (const auto& model : models) {
            // A model without an id gives null and is dropped, so the list gets shorter and holds
            // no gap.
            if (Json one = reference(*model); !one.is_null()) all.push_back(std::move(one));
        }
        return all;
    }

    // Compares addresses, not ids, and does not own the models, which must stay alive during the
    // walk.
    std::set<const KivModel*> met;
};

}  // namespace

std::vector<ModelRow> ModelRow::ofChanged(const KivModel& model) {
    Encoder encoder;
    encoder.reference(model);
    // A member of a local object is not moved on return by itself, so the move avoids copying the
    // rows.
    return std::move(encoder.rows);
}

}  // namespace kivsdk
