/*
 * Keeps one registry of all model class descriptions and answers lookups by C++ type, qualified
 * name or table. Each description enters itself when constructed, and finds its table and
 * inherited fields by following its base pointers.
 */
#include "kivsdk/core/ModelType.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace kivsdk {
namespace {

std::map<std::type_index, const ModelType*>& registry() {
    // Made on the first call, so descriptions that are static objects in other source files can
    // register in whatever order they are initialized.
    static std::map<std::type_index, const ModelType*> types;
    return types;
}

const ModelType* findType(const std::function<bool(const ModelType&)>& matches) {
    for (const auto& [index, type] : registry()) {
        if (matches(*type)) return type;
    }
    return nullptr;
}

}  // namespace

ModelType::ModelType(std::type_index type, const ModelType* base, std::string name, std::vector<ModelField> fields,
                     std::string tableOverride, TypedOperations typed)
    : base(base),
      name(std::move(name)),
      _qualifiedName("kivsdk::" + this->name),
      ownFields(std::move(fields)),
      tableOverride(std::move(tableOverride)),
      typed(typed) {
    // The registry keeps the bare address, so a description must stay where it is for as long as
    // lookups are made.
    registry().emplace(type, this);
}

const ModelType& ModelType::forClass(std::type_index type) {
    const auto found = registry().find(type);
    if (found == registry().end()) throw std::logic_error(std::string(type.name()) + " has no MODEL_TYPE of its own");
    return *found->second;
}

const ModelType* ModelType::named(std::string_view qualifiedName) {
    return findType([&](const ModelType& type) { return type.qualifiedName() == qualifiedName; });
}

bool ModelType::isKnownTable(std::string_view table) {
    return findType([&](const ModelType& type) { return type.tableName() == table; }) != nullptr;
}

std::string ModelType::tableName() const {
    // The nearest override wins, beginning with the class itself. Without one, KivApp gives
    // "table_KivApp".
    for (const ModelType* type = this; type; type = type->base) {
        if (!type->tableOverride.empty()) return type->tableOverride;
    }
    return "table_" + name;
}

bool ModelType::isA(const ModelType& other) const {
    return this == &other || (base && base->isA(other));
}

const std::vector<const ModelField*>& ModelType::fields() const {
    if (allFields.empty()) {
        if (base) allFields = base->fields();
        // These pointers lead into `ownFields`, which must not change afterwards.
        for (const ModelField& own : ownFields) allFields.push_back(&own);
    }
    return allFields;
}

const ModelField* ModelType::field(std::string_view fieldName) const {
    const auto found = std::ranges::find(fields(), fieldName, &ModelField::name);
    return found == fields().end() ? nullptr : *found;
}

}  // namespace kivsdk
