/*
 * Defers an extension's status report to the next frame, carrying both strings along.
 */
#include "platform/core/Extension.h"

#include "platform/core/EventLoop.h"

namespace platform {

void Extension::report(std::string code, std::string level) {
    loop().nextFrame(
        {this, [this, code = std::move(code), level = std::move(level)] { status.dispatch(code, level); }});
}

}  // namespace platform
