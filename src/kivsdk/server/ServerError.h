#pragma once

#include "kivsdk/Prelude.h"
#include "platform/core/Json.h"

namespace kivsdk {

// The failure value of a server request.
class ServerError {
public:
    // From a code text, or from an answer object: its "error" member is the type and the rest is the data.
    explicit ServerError(Json error);

    // The error code; none for a failure that had none, such as an answer that is not JSON.
    const std::optional<std::string>& type() const { return _type; }
    // The data when there is any, else the type.
    Json data() const;
    std::string toString() const { return _type.value_or(""); }

private:
    std::optional<std::string> _type;
    Json _data;
};

}  // namespace kivsdk
