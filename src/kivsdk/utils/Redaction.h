#pragma once

#include "kivsdk/Prelude.h"
#include "platform/core/Json.h"

// What may be logged of a request and its answer: everything but tokens, password hashes and verification codes.
namespace kivsdk::redaction {

// The JSON text of the data, without its credentials at any depth.
std::string ofData(const Json& data);
// An address, without the credentials of its query.
std::string ofAddress(std::string_view address);
// An answer that may or may not be JSON.
std::string ofAnswer(std::string_view answer);

}  // namespace kivsdk::redaction
