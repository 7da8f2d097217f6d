#pragma once

#include "logic/Prelude.h"

namespace logic {

// Shares the Facebook access token with the home-screen widget, which exists on iOS only.
class OSWidgetManager {
public:
    // Writes the current token, or removes it when there is none.
    static void init();
};

}  // namespace logic
