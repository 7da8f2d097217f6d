/*
 * Opens an SDL window with an OpenGL ES 3 context and drives a stage in it. Each frame passes
 * SDL's events to the stage, runs one turn of the event loop, matches text input to the keyboard
 * focus and draws if there is something new to show. Input is placed in window units and drawing
 * in pixels, which differ on dense displays; `fitted` centres the stage in both.
 */
#include "platform/desktop/Window.h"

#include <SDL.h>

#include <thread>

#include "platform/core/EventLoop.h"
#include "platform/core/Numbers.h"
#include "platform/desktop/WindowInput.h"
#include "platform/display/Stage.h"
#include "platform/display/render/Renderer.h"

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps memory in its globals. Were it unloaded, the leak check would take that for lost.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace platform {

namespace {

constexpr std::chrono::nanoseconds FRAME_TIME = std::chrono::nanoseconds(1s) / 60;

int heightThatFitsTheDisplay() {
    constexpr int TITLE_BAR = 48;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return Window::PORTRAIT_HEIGHT;
    // On a usable area of 1920 by 1080 the height is the smaller of 1032 and 3408, so 1032, and
    // `createWindow` then makes the width 581.
    return std::min(usable.h - TITLE_BAR, usable.w * Window::PORTRAIT_HEIGHT / Window::PORTRAIT_WIDTH);
}

SDL_Window* createWindow(const Window::Options& options) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const int height = options.height > 0 ? options.height : heightThatFitsTheDisplay();
    const int width = options.width > 0 ? options.width : height * Window::PORTRAIT_WIDTH / Window::PORTRAIT_HEIGHT;
    const Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE | (options.hidden ? SDL_WINDOW_HIDDEN : 0);
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            flags);
}

// With no display at all SDL falls back on a driver whose windows nobody can see.
bool fellBackOnAnUnseenDriver() {
    // The hint is set when someone chose a driver, also through SDL_VIDEODRIVER, and then even the
    // unseen one is accepted.
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
}

// The largest rectangle of the stage's shape in the middle of an area. A sliver of a border is not worth having.
Rect fitted(const Stage& stage, int width, int height) {
    // A 640x1136 stage in an area of 1280x1136 keeps scale 1 and gets borders of 320 at the left
    // and right. In an area 641 wide the spare unit is less than 2, so the picture takes the whole
    // width.
    const double scale = std::min(width / stage.width(), height / stage.height());
    const auto span = [](double length, int available) {
        return available - length < 2 ? available : roundHalfUp(length);
    };
    const double fittedWidth = span(stage.width() * scale, width);
    const double fittedHeight = span(stage.height() * scale, height);
    return {std::floor((width - fittedWidth) / 2), std::floor((height - fittedHeight) / 2), fittedWidth, fittedHeight};
}

// Made anew for each event from the window's present size, so a resize needs no further care. A
// 1280x2272 window showing a 640x1136 stage halves the mouse's position.
WindowInput inputFor(SDL_Window* window, Stage& stage) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    const Rect shown = fitted(stage, width, height);
    return {stage, Point(width, height),
            Matrix::scaling(stage.width() / shown.width) * Matrix::translation({-shown.x, -shown.y})};
}

}  // namespace

std::variant<Ptr<Window>, std::string> Window::open(const Options& options) {
    // A finger must not count as the mouse as well, and the click that gives the focus is a tap like any other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Otherwise SDL asks the X11 window manager to suspend compositing for the window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const std::string failure = "Cannot open a window with OpenGL ES 3: ";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return failure + SDL_GetError();

    const bool unseen = !options.hidden && fellBackOnAnUnseenDriver();
    SDL_Window* window = unseen ? nullptr : createWindow(options);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    // Copied now, because the cleanup below may change SDL's error text.
    std::string reason = unseen ? "there is no display" : SDL_GetError();
    try {
        // From here the `Window` owns both handles. If its constructor throws, its destructor does
        // not run, so the context, the window and the subsystem are released below, in that order.
        if (context) return std::make_shared<Window>(window, context);
    } catch (const std::runtime_error& error) {
        reason = error.what();
        SDL_GL_DeleteContext(context);
    }
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return failure + reason;
}

Window::Window(SDL_Window* window, void* context)
    : window(window), context(context), _renderer(std::make_shared<Renderer>()) {
    SDL_GL_SetSwapInterval(1);
    // SDL may start with text input on; it should be on only while something on the stage has the
    // keyboard focus.
    SDL_StopTextInput();
}

Window::~Window() {
    // The renderer goes first, while the context that its GL objects belong to still exists.
    _renderer.reset();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::pixelWidth() const {
    int width = 0;
    SDL_GL_GetDrawableSize(window, &width, nullptr);
    return width;
}

int Window::pixelHeight() const {
    int height = 0;
    SDL_GL_GetDrawableSize(window, nullptr, &height);
    return height;
}

Ptr<Stage> Window::makeStage(double width, double height) {
    return make<Stage>(width, height, [this]() -> Renderer& { return renderer(); });
}

void Window::run(Stage& stage) {
    using SteadyClock = std::chrono::steady_clock;
    // Set here, so a window can run again after `stop`, and a `stop` before `run` has no effect.
    running = true;
    // If a frame due at 0 ms takes 10 ms, the next is due at 16.7 ms; if it takes 40 ms, the next
    // follows at once. `stop` lets the present frame finish.
    for (auto due = SteadyClock::now(); running; std::this_thread::sleep_until(due)) {
        runFrame(stage);
        // A late frame is not made up for.
        due = std::max(due + FRAME_TIME, SteadyClock::now());
    }
}

bool Window::runFrame(Stage& stage) {
    // Input comes first, so that its effects can show in this frame's picture. The focus is read
    // after the loop's turn, since both may have moved it.
    handleEvents(stage);
    loop().runFrame();
    followKeyboardFocus(stage);
    return present(stage);
}

void Window::handleEvents(Stage& stage) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            closeRequested.dispatch();
        } else if (event.type == SDL_WINDOWEVENT) {
            handleWindowEvent(stage, event.window.event);
        } else {
            inputFor(window, stage).handle(event);
        }
    }
}

void Window::handleWindowEvent(Stage& stage, int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_MINIMIZED:
            return loop().setActive(false);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // The window's old picture may be gone, so it must be drawn again even if the stage
            // has not changed.
            exposed = true;
            return loop().setActive(true);
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            exposed = true;
            return;
        case SDL_WINDOWEVENT_LEAVE:
            return stage.touches().endHover();
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release of a held button or finger may now go elsewhere, which would leave a
            // touch down for good.
            return stage.touches().cancelAll();
    }
}

void Window::followKeyboardFocus(Stage& stage) {
    const bool wanted = stage.keyboard().focus() != nullptr;
    // Compared with SDL's own state, so that input is started or stopped only on a change and not
    // every frame.
    if (wanted && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!wanted && SDL_IsTextInputActive()) SDL_StopTextInput();
}

bool Window::present(Stage& stage) {
    // While the app is in the background `exposed` stays set, so the redraw waits for its return.
    if (!loop().active() || !(exposed || stage.changed())) return false;
    exposed = false;
    stage.draw(pixelWidth(), pixelHeight(), fitted(stage, pixelWidth(), pixelHeight()));
    SDL_GL_SwapWindow(window);
    return true;
}

}  // namespace platform
