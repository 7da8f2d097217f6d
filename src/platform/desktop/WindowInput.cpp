/*
 * Translates SDL's input events into touches, wheel turns, key presses and text for the stage.
 * `handle` sorts events by type and drops those it does not know; positions pass through `toStage`
 * before the stage sees them. The mouse and the fingers share one touch router and differ there
 * only by their ids.
 */
#include "platform/desktop/WindowInput.h"

#include <SDL.h>

#include "platform/display/Stage.h"

namespace platform {

namespace {

// Fingers are numbered from 1.
constexpr int MOUSE = 0;

// Only keys that edit, move or confirm are listed; typed characters arrive as SDL_TEXTINPUT.
constexpr std::pair<SDL_Keycode, Key> KEYS[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape},
};

}  // namespace

void WindowInput::handle(const SDL_Event& event) const {
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
            return handleMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return handleFinger(event);
        case SDL_KEYDOWN:
            return handleKey(event);
        case SDL_TEXTINPUT:
            return stage.keyboard().enterText(event.text.text);
    }
}

void WindowInput::handleMouse(const SDL_Event& event) const {
    TouchRouter& touches = stage.touches();
    if (event.type == SDL_MOUSEWHEEL) {
        // SDL counts a turn away from the user as positive; the stage is given the opposite sign.
        touches.turnWheel(toStage.map(Point(event.wheel.mouseX, event.wheel.mouseY)), -event.wheel.preciseY);
    } else if (event.type == SDL_MOUSEMOTION) {
        const Point position = toStage.map(Point(event.motion.x, event.motion.y));
        // With the left button down a motion is a drag; without it the pointer only hovers.
        if (event.motion.state & SDL_BUTTON_LMASK) return touches.move(MOUSE, position);
        touches.hover(position);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const Point position = toStage.map(Point(event.button.x, event.button.y));
        if (event.type == SDL_MOUSEBUTTONDOWN) return touches.press(MOUSE, position);
        touches.release(MOUSE, position);
    }
}

void WindowInput::handleFinger(const SDL_Event& event) const {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // SDL's id has 64 bits. The low 24 are kept and 1 is added, so ids run from 1 to 16777216 and
    // cannot meet the mouse's 0.
    const int id = 1 + static_cast<int>(finger.fingerId & 0xFFFFFF);
    // SDL gives finger positions as fractions of the window: 0.5 in a window 1280 wide is 640.
    const Point position = toStage.map(Point{finger.x * windowSize.x, finger.y * windowSize.y});
    if (event.type == SDL_FINGERDOWN) stage.touches().press(id, position);
    if (event.type == SDL_FINGERMOTION) stage.touches().move(id, position);
    if (event.type == SDL_FINGERUP) stage.touches().release(id, position);
}

void WindowInput::handleKey(const SDL_Event& event) const {
    for (const auto& [code, key] : KEYS) {
        // Repeats of a held key arrive as further SDL_KEYDOWN events and are passed on too, so a
        // held Backspace keeps deleting.
        if (code == event.key.keysym.sym) stage.keyboard().pressKey(key);
    }
}

}  // namespace platform
