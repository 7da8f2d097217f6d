#pragma once

#include "kivsdk/utils/func/Either.h"

namespace kivsdk {

class KivApp;

// What all calls to the family's servers have in common.
namespace envelope {

// The data with the token and the versions beside it. An empty token or client version is left out.
Json wrap(Json data, const std::string& authToken, const std::string& clientVersion);
// The player's token for the configured app; for any other, that app's own.
std::string tokenFor(const Ptr<KivApp>& app);

// Fails, without a code, for a text that is not JSON.
Either<Json> parse(const std::string& answer);
// The same, and fails with the answer's "error" if that is truthy.
Either<Json> open(const std::string& answer);
// A failure as the `ServerError` that every request fails with.
EitherBase asRequestResult(const EitherBase& result);

}  // namespace envelope
}  // namespace kivsdk
