#pragma once

#include "logic/Prelude.h"

// The user interface uses the names of the layers below it unqualified.
namespace ui {
using namespace logic;
}
