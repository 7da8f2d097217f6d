#include "kivsdk/utils/ReflectionUtils.h"

namespace kivsdk {
namespace {

using ModelPath = std::vector<const KivModel*>;

// In the order of `ModelField::Kind`.
constexpr const char* KIND_NAMES[] = {"Boolean", "Number", "Text", "Data", "TextList", "Reference", "ReferenceList"};

std::string kindName(const ModelField& field) {
    return KIND_NAMES[static_cast<int>(field.kind)];
}

bool leadsBack(const ModelPath& path, const KivModel& model) {
    return std::ranges::count(path, &model) > 0;
}

// An array answers to its indexes written as texts.
const Json& valueUnder(const Json& container, const std::string& key) {
    if (container.is_object()) return member(container, key);
    const int index = truncateToInt(textToNumber(key));
    return std::to_string(index) == key ? element(container, index) : absent();
}

Json plainData(const KivModel& model, ModelPath path) {
    if (leadsBack(path, model)) return model.id();
    path.push_back(&model);
    Json plain;
    for (const ModelField* field : model.modelType().fields()) {
        const FieldValue value = field->read(model);
        Json children = Json::array();
        for (const auto& child : value.models) children.push_back(plainData(*child, path));
        if (field->kind == ModelField::Kind::Reference) children = Json(element(children, 0));
        plain[field->name] = field->holdsModels() ? children : value.data;
    }
    return plain;
}

void copyFields(KivModel& to, const KivModel& from, ModelPath path) {
    if (&to == &from || leadsBack(path, from)) return;
    path.push_back(&from);
    for (const ModelField* source : from.modelType().fields()) {
        const ModelField* target = to.modelType().field(source->name);
        if (!target) continue;
        const FieldValue value = source->read(from);
        const FieldValue held = target->read(to);
        if (source->kind == ModelField::Kind::Reference && !value.models.empty() && !held.models.empty()) {
            copyFields(*held.models.front(), *value.models.front(), path);
        } else {
            target->write(to, value);
        }
    }
}

std::string indent(int depth) {
    return std::string(4 * depth, ' ');
}

std::string heading(const std::string& name, const std::string& typeName, int depth) {
    return indent(depth) + name + (name.empty() ? "(" : " (") + typeName + ") : ";
}

std::string dumpModel(const KivModel& model, const std::string& name, int depth, ModelPath path);

std::string dumpField(const KivModel& model, const ModelField& field, int depth, const ModelPath& path) {
    const FieldValue value = field.read(model);
    const std::string start = heading(field.name, kindName(field), depth);
    if (field.storage == ModelField::Storage::Sealed) return start + "(sealed)";
    if (field.kind == ModelField::Kind::Reference && !value.models.empty()) {
        return dumpModel(*value.models.front(), field.name, depth, path);
    }
    if (field.kind != ModelField::Kind::ReferenceList && !value.data.is_array()) return start + toText(value.data);
    std::string dump = start + "[\n";
    for (const auto& child : value.models) dump += dumpModel(*child, "", depth + 1, path) + "\n";
    for (const Json& item : asArray(value.data)) dump += heading("", item.type_name(), depth + 1) + toText(item) + "\n";
    return dump + indent(depth) + "]";
}

std::string dumpModel(const KivModel& model, const std::string& name, int depth, ModelPath path) {
    std::string dump = heading(name, model.modelType().qualifiedName(), depth);
    if (leadsBack(path, model)) return dump + model.id();
    path.push_back(&model);
    dump += "{\n";
    for (const ModelField* field : model.modelType().fields()) dump += dumpField(model, *field, depth + 1, path) + "\n";
    return dump + indent(depth) + "}";
}

}  // namespace

Json ReflectionUtils::getTypeJsonForObject(const KivModel& model) {
    Json description = {{"name", model.modelType().qualifiedName()}};
    for (const ModelField* field : model.modelType().fields()) {
        description["variable"].push_back({{"name", field->name}, {"type", kindName(*field)}});
    }
    return description;
}

bool ReflectionUtils::isClassOfType(const ModelType* sub, const ModelType* parent) {
    return sub && parent && sub->isA(*parent);
}

bool ReflectionUtils::looselyEqual(const Json& a, const Json& b) {
    const auto converts = [](const Json& value) { return !value.is_null() && !value.is_structured(); };
    if (a.type() == b.type() || !converts(a) || !converts(b)) return a == b;
    return toNumber(a) == toNumber(b);
}

bool ReflectionUtils::valueCompare(const Json& a, const Json& b) {
    if (!a.is_structured() || !b.is_structured()) return looselyEqual(a, b);
    for (const auto& [key, value] : a.items()) {
        if (!valueCompare(value, valueUnder(b, key))) return false;
    }
    return true;
}

void ReflectionUtils::valueCopy(KivModel& to, const KivModel& from) {
    copyFields(to, from, {});
}

Json ReflectionUtils::toDynamic(const KivModel& from) {
    return plainData(from, {});
}

std::string ReflectionUtils::objString(const KivModel& model, const std::string& name, int depth) {
    return dumpModel(model, name, depth, {});
}

}  // namespace kivsdk
