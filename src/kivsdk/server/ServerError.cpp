/*
 * Splits an error value, at construction, into a code and the rest; a value that is no object
 * gives only a code.
 */
#include "kivsdk/server/ServerError.h"

namespace kivsdk {

ServerError::ServerError(Json error) {
    if (!error.is_object()) {
        _type = toOptionalText(error);
        return;
    }
    _type = toOptionalText(member(error, "error"));
    error.erase("error");
    _data = std::move(error);
}

Json ServerError::data() const {
    return _data.is_null() ? orNull(_type) : _data;
}

}  // namespace kivsdk
