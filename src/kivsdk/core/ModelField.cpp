/*
 * Turns the loosely typed data of a FieldValue into the C++ type of a model's member, as the last
 * step of ModelField's write. The overload is picked by the member's type, and its result tells
 * whether the value fitted. A refused value leaves the field as it was.
 */
#include "kivsdk/core/ModelField.h"

#include "kivsdk/utils/ReflectionUtils.h"

namespace kivsdk {
namespace {

bool isScalar(const FieldValue& value) {
    // Null counts as a scalar, since only arrays and objects are structured.
    return value.models.empty() && !value.data.is_structured();
}

template <class Number>
bool assignNumber(Number& field, const FieldValue& value, Number (*convert)(double)) {
    const double number = toNumber(value.data);
    // A NaN from anything but a number means that the conversion failed. A NaN that was a number
    // already goes on to `convert`.
    if (!isScalar(value) || (std::isnan(number) && !value.data.is_number())) return false;
    field = convert(number);
    return true;
}

}  // namespace

bool FieldValue::looselyEquals(const FieldValue& other) const {
    // The order of the models counts too.
    return models == other.models && ReflectionUtils::looselyEqual(data, other.data);
}

bool ModelField::assign(bool& field, const FieldValue& value) {
    if (isScalar(value)) field = truthy(value.data);
    return isScalar(value);
}

bool ModelField::assign(double& field, const FieldValue& value) {
    return assignNumber<double>(field, value, [](double number) { return number; });
}

bool ModelField::assign(int& field, const FieldValue& value) {
    return assignNumber(field, value, truncateToInt);
}

bool ModelField::assign(int64_t& field, const FieldValue& value) {
    return assignNumber(field, value, truncateToInt64);
}

bool ModelField::assign(std::string& field, const FieldValue& value) {
    if (isScalar(value)) field = toText(value.data);
    return isScalar(value);
}

bool ModelField::assign(std::optional<std::string>& field, const FieldValue& value) {
    if (isScalar(value)) field = toOptionalText(value.data);
    return isScalar(value);
}

bool ModelField::assign(Json& field, const FieldValue& value) {
    if (value.models.empty()) field = value.data;
    return value.models.empty();
}

bool ModelField::assign(std::vector<std::string>& field, const FieldValue& value) {
    if (!value.data.is_array()) return false;
    field.clear();
    // Elements that are not text are converted, not refused.
    for (const Json& element : value.data) field.push_back(toText(element));
    return true;
}

}  // namespace kivsdk
