/*
 * Turns database rows back into models held by the store. Building a model finds it in the store
 * or creates it there, then reads its columns one field at a time by storage and kind. A column
 * that refers to other models leads to resolving, which finds their rows and builds them in turn,
 * so one row can load a whole graph. Rows handed over beforehand are kept in a table shared by
 * these steps and are consulted before the database is asked.
 */
#include "kivsdk/datastore/ModelReader.h"

#include <fmt/format.h>

#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/datastore/LocalDatabase.h"
#include "kivsdk/datastore/ModelRow.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/utils/KivLogger.h"
#include "platform/core/Host.h"
#include "platform/core/KeyStore.h"

namespace kivsdk {
namespace {

using ModelFuture = Future<Ptr<KivModel>>;

// Queues signals without releasing them and writes nothing back, as the data came from the
// database. The build uses it twice for a new model: the first call inserts it, the second finds
// it stored and, if it still counts as changed, sets it to Idle.
Ptr<KivModel> storeUnwritten(const Ptr<KivModel>& model) {
    return Store::instance().updateModel(model, false, false);
}

std::string describe(const KivModel& model, const ModelField& field) {
    return fmt::format("'{}' of '{}' ({})", field.name, model.modelType().tableName(), model.id());
}

// A refused value is logged and not passed on as a failure, so the rest of the model still loads.
void assign(KivModel& model, const ModelField& field, const FieldValue& value) {
    if (!field.write(model, value)) KivLogger::error("property " + describe(model, field) + " cannot be assigned!");
}

// The text before the first separator and the text after it; the second is empty when there is no separator.
std::pair<std::string, std::string> splitAtFirst(const std::string& text, char separator) {
    // Only the first separator counts: "users|a|b" gives "users" and "a|b", so an id may itself
    // contain the separator.
    const size_t at = text.find(separator);
    return {text.substr(0, at), at == std::string::npos ? "" : text.substr(at + 1)};
}

Json decodePlain(const KivModel& model, const ModelField& field, const Json& column) {
    // Booleans are bound as the integers 0 and 1, and a TEXT column gives them back as "1" or "0".
    if (field.kind == ModelField::Kind::Boolean) return column == 1 || column == "1";
    // A column that was added later is of type TEXT, and SQLite has its own spelling of infinity.
    if (field.kind == ModelField::Kind::Number && (column == "Inf" || column == "-Inf")) {
        return column == "Inf" ? INFINITY : -INFINITY;
    }
    if (field.kind != ModelField::Kind::Data || !column.is_string()) return column;
    // Without this exception a plain text that happens to be valid JSON, such as "12", would come
    // back as the number 12.
    if (field.name == "_data" && model.dataIsPlainText()) return column;
    const auto parsed = parseJson(toText(column));
    // Text that does not parse is kept as it is, since a data field may simply hold a string.
    return parsed ? *parsed : column;
}

// Unlike a refused assignment, a failed unsealing fails the future, which makes the build remove
// the whole model.
Future<> readSealed(KivModel& model, const ModelField& field, const Json& column) {
    const auto secret = host().keyStore().unseal(toText(column));
    if (!secret) {
        KivLogger::error("property " + describe(model, field) + " cannot be unsealed!");
        return Future<>::failed();
    }
    assign(model, field, *secret);
    return Future<>::completed();
}

}  // namespace

void ModelReader::addRows(const std::string& table, const Json& rows) {
    // Indexed by the id as text, because references carry it as text. A later row with the same id
    // replaces the earlier one.
    for (const Json& row : asArray(rows)) _tables[table][toText(member(row, ModelRow::ID))] = row;
}

ModelFuture ModelReader::build(const Json& row) {
    if (!row.is_object()) {
        KivLogger::error("null model data in modelFromSqlResponse");
        return ModelFuture::failed();
    }
    const std::string id = toText(member(row, ModelRow::ID));
    const std::string typeName = toText(member(row, ModelRow::TYPE_NAME));
    const ModelType* type = ModelType::named(typeName);
    // A model that is already stored wins over the row, whose columns are then ignored. This also
    // ends cycles: when A refers to B and B back to A, the second visit to A stops here.
    if (const auto stored = type ? Store::instance().getModel(*type, id) : nullptr) {
        return ModelFuture::completed(storeUnwritten(stored));
    }
    const auto model = type ? type->create(id) : nullptr;
    if (!model) {
        KivLogger::error("could not find model type " + typeName);
        return ModelFuture::failed(KivSdkErrors::INVALID_TYPE);
    }

    // Stored before its fields are read, so that a reference back to it finds it.
    storeUnwritten(model);
    auto fieldsRead = Future<>::completed();
    for (const ModelField* field : type->fields()) {
        const Json& column = member(row, field->name);
        // A null column leaves the field as the new model had it. ModelRow writes null for an
        // empty secret and for a missing reference.
        if (!column.is_null()) fieldsRead = fieldsRead.join(readField(model, *field, column));
    }
    // The model went into the store before its fields were read, so a failure has to take it out
    // again.
    return fieldsRead.onError(unowned, [model] { model->remove(); }).map(unowned, [model] {
        return storeUnwritten(model);
    });
}

Future<> ModelReader::readField(const Ptr<KivModel>& model, const ModelField& field, const Json& column) {
    // Tested before the kind, as in the encoder: a sealed column holds one sealed text whatever
    // the field's kind is.
    if (field.storage == ModelField::Storage::Sealed) return readSealed(*model, field, column);
    switch (field.kind) {
        case ModelField::Kind::Reference:
            // A single reference is treated as a list of one, so both kinds share the same
            // resolving.
            return readReferences(model, field, Json::array({column}));
        case ModelField::Kind::ReferenceList:
        case ModelField::Kind::TextList:
            return readList(model, field, toText(column));
        default:
            assign(*model, field, decodePlain(*model, field, column));
            return Future<>::completed();
    }
}

Future<> ModelReader::readList(const Ptr<KivModel>& model, const ModelField& field, const std::string& column) {
    const auto [tag, listText] = splitAtFirst(column, ModelRow::TAG_SEPARATOR);
    // The tag equals the whole column when there is no "^", so such a text is not taken for a
    // list. In this case, and for "empty^[]", the field is left untouched.
    if (tag == column || tag == ModelRow::TAG_EMPTY) return Future<>::completed();
    const auto elements = parseJson(listText);
    if (!elements || !elements->is_array()) {
        // Damage to a list is logged and the load goes on without it, whereas a reference that
        // cannot be resolved fails the model.
        KivLogger::error("vector " + describe(*model, field) + " is corrupted!");
    } else if (tag == ModelRow::TAG_MODEL) {
        return readReferences(model, field, *elements);
    } else {
        // For example, basic^["a", "b"] arrives here as the array of "a" and "b".
        assign(*model, field, *elements);
    }
    return Future<>::completed();
}

// One after another, so that a list keeps its order whichever of its rows have to be fetched.
Future<> ModelReader::readReferences(const Ptr<KivModel>& model, const ModelField& field, const Json& references) {
    // Shared with the callbacks, which may run after this method has returned.
    const auto found = std::make_shared<FieldValue>();
    auto resolved = Future<>::completed();
    for (const Json& reference : references) {
        resolved =
            resolved.chain(unowned, [self = shared(this), text = toText(reference)] { return self->resolve(text); })
                .map(unowned, [found](const Ptr<KivModel>& child) { found->models.push_back(child); });
    }
    // The field is assigned once, after the last reference is resolved, so a failure leaves no
    // partial list behind. The field is captured by reference and must outlive the fetches.
    return resolved.map(unowned, [model, &field, found] { assign(*model, field, *found); });
}

// The reference "users|42" is looked up as id 42 in the table users.
ModelFuture ModelReader::resolve(const std::string& reference) {
    const auto [table, id] = splitAtFirst(reference, ModelRow::REFERENCE_SEPARATOR);
    if (const auto rows = _tables.find(table); rows != _tables.end() && rows->second.contains(id)) {
        return build(rows->second.at(id));
    }
    return LocalDatabase::getEntriesWithValue(table, ModelRow::ID, id)
        .chain(unowned, [self = shared(this), table, id](const Json& rows) {
            // The fetched row goes through the same build, so its own references are followed too.
            if (!rows.empty()) return self->build(rows.front());
            KivLogger::warn("model " + table + "(" + id + ") is not found!");
            return ModelFuture::failed();
        });
}

}  // namespace kivsdk
