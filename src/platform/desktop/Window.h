#pragma once

#include <string>
#include <variant>

#include "platform/core/Signal.h"

struct SDL_Window;

namespace platform {

class Renderer;
class Stage;

// The desktop's window and GL context. It shows a stage as large as fits, and feeds it the mouse, the fingers and
// the keyboard. Minimising it sends the app to the background.
//
//     auto opened = Window::open({.title = "ZindyKiv"});
//     Window& window = *std::get<Ptr<Window>>(opened);
//     auto stage = window.makeStage();
//     window.closeRequested.add(unowned, [&] { window.stop(); });
//     window.run(*stage);
class Window {
public:
    // The shape of the window, and the size of its stage by default.
    static constexpr int PORTRAIT_WIDTH = 640;
    static constexpr int PORTRAIT_HEIGHT = 1136;

    struct Options {
        std::string title;
        int width = 0;   // 0: whatever gives the portrait shape.
        int height = 0;  // 0: as high as fits the display.
        bool hidden = false;
    };

    // The window, or one line that says why there can be none. Needs no event loop.
    static std::variant<Ptr<Window>, std::string> open(const Options& options);

    // Takes over a window and its current context; use `open`.
    Window(SDL_Window* window, void* context);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    int pixelWidth() const;
    int pixelHeight() const;
    Renderer& renderer() { return *_renderer; }
    // A stage that this window draws, and must outlive. Needs the event loop.
    Ptr<Stage> makeStage(double width = PORTRAIT_WIDTH, double height = PORTRAIT_HEIGHT);

    // Runs 60 frames a second until `stop`.
    void run(Stage& stage);
    void stop() { running = false; }
    // Input, one turn of the event loop, and a picture if the stage has changed and the app is in the foreground.
    // Answers whether it drew.
    bool runFrame(Stage& stage);

    // The close button, or an interrupt from the terminal. The window stays until `stop`.
    Signal<> closeRequested;

private:
    void handleEvents(Stage& stage);
    void handleWindowEvent(Stage& stage, int kind);
    void followKeyboardFocus(Stage& stage);
    bool present(Stage& stage);

    SDL_Window* window;
    void* context;
    Ptr<Renderer> _renderer;
    bool running = false;
    bool exposed = true;
};

}  // namespace platform
