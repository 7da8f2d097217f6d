#pragma once

#include "platform/core/Object.h"

// The extension wrappers use the platform's names unqualified.
namespace nativeExtensions {
using namespace platform;
}
