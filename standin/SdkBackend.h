#pragma once

#include "standin/Records.h"

namespace standin {

// The SDK's shared backend: accounts, users, client initialization, time, notifications and tracking. Facebook is
// its only way to sign in. None when the request is not for it.
std::optional<Response> serveSdkBackend(Records& records, const Request& request);

}  // namespace standin
