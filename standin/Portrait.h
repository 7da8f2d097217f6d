#pragma once

#include "platform/core/Bitmap.h"
#include "standin/Prelude.h"

namespace standin {

// A square cartoon portrait whose colours and haircut follow from the id. A side of 0 gives the usual size, and
// one out of bounds the nearest within them.
Bitmap drawPortrait(const std::string& id, int side);

}  // namespace standin
