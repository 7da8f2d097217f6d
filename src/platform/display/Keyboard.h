#pragma once

#include <string>

#include "platform/core/Signal.h"

namespace platform {

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

// What can hold the keyboard's focus.
class KeyboardClient {
public:
    virtual ~KeyboardClient() = default;

    virtual void textEntered(const std::string& text) = 0;
    virtual void keyPressed(Key key) = 0;
    virtual void focusChanged(bool focused) = 0;
};

// Hands what is typed to the one client that has the focus.
class Keyboard {
public:
    // Null when nobody has it. The client is held weakly.
    Ptr<KeyboardClient> focus() const { return _focus.lock(); }
    void setFocus(const Ptr<KeyboardClient>& client);

    // Called by the host.
    void enterText(const std::string& text) const;
    void pressKey(Key key) const;

private:
    Weak<KeyboardClient> _focus;
};

}  // namespace platform
