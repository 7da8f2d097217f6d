#pragma once

#include "platform/desktop/Window.h"

namespace bench {

// A window of the design's size. Throws when there can be none.
inline platform::Ptr<platform::Window> openWindow() {
    using platform::Window;
    const auto opened = Window::open({.height = Window::PORTRAIT_HEIGHT, .hidden = true});
    if (const auto* failure = std::get_if<std::string>(&opened)) throw std::runtime_error(*failure);
    return std::get<platform::Ptr<Window>>(opened);
}

}  // namespace bench
