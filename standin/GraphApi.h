#pragma once

#include "standin/Records.h"

namespace standin {

// Facebook's Graph API: people, their friends and pictures, and app requests. In place of the login dialog,
// "local_sign_in" gives a token for a local account by its name. None when the request is not for it.
std::optional<Response> serveGraphApi(Records& records, const Request& request);

}  // namespace standin
