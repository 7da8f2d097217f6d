#include "kivsdk/utils/func/Error.h"

namespace kivsdk {

Error::Error(ServerError error) : code(error.type()), fromServer(std::make_shared<ServerError>(std::move(error))) {}

Error::Error(Error first, Error second) : _causes{std::move(first), std::move(second)} {}

bool Error::hasValue() const {
    return code || fromServer || !_causes.empty();
}

std::string Error::text() const {
    if (!_causes.empty()) return _causes.front().text() + "," + _causes.back().text();
    return code.value_or("");
}

}  // namespace kivsdk
