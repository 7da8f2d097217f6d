#pragma once

#include "platform/display/Matrix.h"

union SDL_Event;

namespace platform {

class Stage;

// Hands SDL's mouse, finger, wheel and keyboard events to a stage.
class WindowInput {
public:
    // `toStage` maps the window's coordinates to the stage's.
    WindowInput(Stage& stage, Point windowSize, const Matrix& toStage)
        : stage(stage), windowSize(windowSize), toStage(toStage) {}

    // Other events are ignored.
    void handle(const SDL_Event& event) const;

private:
    void handleMouse(const SDL_Event& event) const;
    void handleFinger(const SDL_Event& event) const;
    void handleKey(const SDL_Event& event) const;

    Stage& stage;
    Point windowSize;
    Matrix toStage;
};

}  // namespace platform
