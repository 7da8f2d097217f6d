#pragma once

#include "logic/utils/ByCs.h"
#include "ui/Prelude.h"

namespace ui {

// The stage's width and height, in screen pixels.
double sW();
double sH();

}  // namespace ui
