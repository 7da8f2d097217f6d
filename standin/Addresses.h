#pragma once

#include <string>

#include "platform/core/Settings.h"
#include "standin/Prelude.h"

namespace standin {

// Each server has a name of its own that holds no port, because the game stores addresses from one start to the
// next. The settings route the names to wherever the stand-in listens.
inline constexpr auto DOMAIN_NAME = "zindykiv.localhost";
inline constexpr auto SDK_HOST = "sdk.zindykiv.localhost";
inline constexpr auto GAME_HOST = "game.zindykiv.localhost";
inline constexpr auto GRAPH_HOST = "graph.zindykiv.localhost";
inline constexpr auto ASSET_HOST = "assets.zindykiv.localhost";
inline constexpr auto REALTIME_HOST = "realtime.zindykiv.localhost";

inline constexpr auto APP_ID = "ZindyKiv";
inline constexpr auto FACEBOOK_APP_ID = "500000000000001";
inline constexpr auto SUBSCRIBE_KEY = "zindykiv-local";

// The settings with the stand-in's servers and Facebook app. Pages that they leave open get example addresses.
Settings addressed(Settings settings);
// The same, routed to a port of this machine and trusting its certificate.
Settings routed(Settings settings, int port, const std::string& certificateFile);

}  // namespace standin
