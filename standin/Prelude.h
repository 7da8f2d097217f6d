#pragma once

#include "platform/core/Object.h"

// The stand-in uses the platform's names unqualified.
namespace standin {
using namespace platform;
}
