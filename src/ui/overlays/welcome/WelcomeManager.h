#pragma once

#include "platform/core/Signal.h"
#include "ui/Prelude.h"

namespace ui {

// The way into and out of the first-run tutorial.
class WelcomeManager {
public:
    // Starts it; in the background, at the app's return.
    static void init();
    // Remembers on this device that the tutorial is done.
    static void setWelcomeAsComplete();

    static inline Signal<> complete;
};

}  // namespace ui
