#pragma once

#include "logic/Prelude.h"

namespace logic {

// A design size in screen pixels: always a whole number. It is cut toward zero after adding a half, so byCs(-4) is
// -3 at scale 1; the mirror of a size is -byCs(n).
double byCs(double designSize);

}  // namespace logic
