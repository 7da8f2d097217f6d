#pragma once

#include "platform/core/Json.h"

// What the benchmark measures. Each scene answers its figures by name. The managers are static, so a scene needs a
// process of its own: see `measure`.
namespace bench {

platform::Json movingSprites();
platform::Json longList();
platform::Json busyHome();
platform::Json scrollingFriends();
platform::Json launchAndFootprint();
platform::Json longSession();
platform::Json pace();

}  // namespace bench
