/*
 * Adds the game's root once this container reaches a stage, and passes on the host's app version.
 */
#include "ZindyKiv.h"

#include "Main.h"
#include "platform/core/Host.h"

void ZindyKiv::init() {
    addedToStage.addOnce(this, [this] { add<Main>(); });
}

const std::string& ZindyKiv::applicationVersion() {
    return platform::host().device().appVersion;
}
