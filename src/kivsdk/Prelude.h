#pragma once

#include "platform/core/Object.h"

// The SDK uses the platform's names unqualified.
namespace kivsdk {
using namespace platform;
}
