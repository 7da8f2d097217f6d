#pragma once

#include <map>
#include <string>

#include "platform/core/Extension.h"

namespace platform {

// The desktop's extensions by id, all but the alert, which is drawn on the stage. Facebook signs in the local
// account of that name. None of them touches the host or the loop before its first call, so a host can make them
// while it is being built.
std::map<std::string, Ptr<Extension>> makeDesktopExtensions(const std::string& accountName);

}  // namespace platform
