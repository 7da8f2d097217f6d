#pragma once

#include "kivsdk/Prelude.h"

// The rules use the names of the SDK and of the platform unqualified.
namespace logic {
using namespace kivsdk;
}
