#pragma once

#include "kivsdk/Prelude.h"
#include "platform/core/Http.h"
#include "platform/core/Json.h"

// What may be logged of a request and its answer: everything but tokens, password hashes, verification
// codes and the names of realtime channels.
namespace kivsdk::redaction {

// The JSON text of the data, without its credentials at any depth. `texts` may hold the JSON text of members that
// are not texts themselves, as a form carries them, so that a large one is not written twice.
std::string ofData(const Json& data, const FormVariables& texts = {});
// An address, without the credentials of its query.
std::string ofAddress(std::string_view address);
// An answer that may or may not be JSON.
std::string ofAnswer(std::string_view answer);

}  // namespace kivsdk::redaction
