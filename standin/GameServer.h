#pragma once

#include "standin/Records.h"

namespace standin {

// The game's own server: sessions, saves and smart match. None when the request is not for it.
std::optional<Response> serveGameServer(Records& records, const Request& request);

}  // namespace standin
