#pragma once

#include "platform/display/DisplayObject.h"
#include "ui/Prelude.h"

namespace ui {

// Sends a card into the home screen's collection button, shrinking and fading; without that button it does so where it
// stands. The flight and the fade each have their delay, in seconds.
void flyToCollection(DisplayObject& card, double delay = 0, double fadeDelay = 0);

}  // namespace ui
