/*
 * Tracks the focused client and passes typed input on to it; without one the input is dropped.
 */
#include "platform/display/Keyboard.h"

namespace platform {

void Keyboard::setFocus(const Ptr<KeyboardClient>& client) {
    const auto former = focus();
    if (former == client) return;
    _focus = client;
    if (former) former->focusChanged(false);
    // The former client may have moved the focus on while being told of its loss.
    if (client && focus() == client) client->focusChanged(true);
}

void Keyboard::enterText(const std::string& text) const {
    if (const auto client = focus()) client->textEntered(text);
}

void Keyboard::pressKey(Key key) const {
    if (const auto client = focus()) client->keyPressed(key);
}

}  // namespace platform
