/*
 * Drives a hidden desktop window with synthetic SDL events and checks what it draws and what it
 * passes on to the stage, the loop and the keyboard client. Events are queued and then handled by
 * running one frame, whose result tells whether anything was drawn. The window is 400 x 568 and
 * the stage 640 x 1136, so a window point maps to the stage as (x - 40) * 2, y * 2.
 */
#include "platform/desktop/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <gmock/gmock.h>

#include "support/display/TestDisplay.h"

namespace test {
namespace {

using testing::ElementsAre;

// The stage is shown at half its size, with a border of 40 pixels on either side.
class DesktopWindow : public RuntimeTest {
protected:
    // One frame runs up front, so that later results reflect only what the test itself changes.
    DesktopWindow() { frame(); }

    bool frame() { return window->runFrame(*stage); }

    // SDL copies the event into its queue, so passing a local is enough. The frame that follows
    // takes it out again.
    bool send(SDL_Event event) {
        SDL_PushEvent(&event);
        return frame();
    }

    // Opening yields either a window or an error text; std::get throws on the text, which fails
    // the test. The window is declared before the stage because the stage is made from it.
    const Ptr<Window> window = std::get<Ptr<Window>>(Window::open({.width = 400, .height = 568, .hidden = true}));
    const Ptr<Stage> stage = window->makeStage();
};

TEST_F(DesktopWindow, ItShowsTheStageUprightInTheMiddle) {
    stage->add<Quad>(100, 100, 0xFF0000);
    frame();
    const auto pixelAt = [](int x, int y) {
        Bitmap pixel(1, 1);
        // OpenGL counts rows from the bottom, so the top row of the 568 is read as 567.
        glReadPixels(x, 567 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.pixels.data());
        return pixel.pixel(0, 0) & 0xFFFFFF;
    };
    // The 100 x 100 quad covers window pixels 40 to 89 across and 0 to 49 down. The probes sit on
    // both sides of those edges: border, quad, quad, stage, stage.
    EXPECT_THAT((std::vector{pixelAt(39, 0), pixelAt(40, 0), pixelAt(89, 49), pixelAt(90, 49), pixelAt(89, 50)}),
                ElementsAre(0x000000, 0xFF0000, 0xFF0000, 0xFFFFFF, 0xFFFFFF));
}

TEST_F(DesktopWindow, OnlyAFrameThatLooksDifferentIsDrawn) {
    const auto group = stage->add<Container>();
    const auto quad = group->add<Quad>(10, 10);
    EXPECT_TRUE(frame());
    // Writing the same value and adding a child that is already last change nothing visible, so no
    // frame is drawn.
    quad->setX(0);
    stage->addChild(group);
    EXPECT_FALSE(frame());
    quad->setColor(0);
    EXPECT_TRUE(frame());

    group->setVisible(false);
    EXPECT_TRUE(frame());
    // The quad sits in a hidden group, so moving it must not cost a drawing. The move shows up
    // once the group is visible again.
    quad->setX(5);
    EXPECT_FALSE(frame());
    group->setVisible(true);
    EXPECT_TRUE(frame());
    quad->setX(6);
    EXPECT_TRUE(frame());
    stage->nativeLayer().add<Quad>(1, 1);
    EXPECT_TRUE(frame());
}

TEST_F(DesktopWindow, MinimisingSendsTheAppToTheBackgroundAndStopsDrawing) {
    stage->add<Quad>(10, 10);
    // The minimised frame still handles the event and deactivates the loop, but draws nothing.
    EXPECT_FALSE(send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}}));
    EXPECT_FALSE(loop().active());
    EXPECT_TRUE(send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}}));
    EXPECT_TRUE(loop().active());
}

TEST_F(DesktopWindow, TheMouseAndFingersBecomeTouchesOnTheStage) {
    std::vector<std::string> log;
    stage->touched.add(unowned, [&](const Touch& touch) {
        log.push_back(fmt::format("{} {} {:.0f},{:.0f}", touch.id,
                                  touch.began()   ? "down"
                                  : touch.ended() ? "up"
                                                  : "move",
                                  touch.position.x, touch.position.y));
    });
    // The right button leaves no entry in the log.
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 50, .y = 10}});
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 50, .y = 10}});
    // Finger positions are fractions of the window: 0.5 gives (200, 284), which is (320, 568) on
    // the stage. The finger's own id is 0, but the mouse already holds touch 0, so it is reported
    // as 1.
    send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 0, .x = 0.5, .y = 0.5}});
    send({.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 60, .y = 10}});
    send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 60, .y = 10}});
    EXPECT_THAT(log, ElementsAre("0 down 20,20", "1 down 320,568", "0 move 40,20", "0 up 40,20"));
}

TEST_F(DesktopWindow, TypingReachesTheClientThatHasTheFocus) {
    struct Client : KeyboardClient {
        void textEntered(const std::string& text) override { log += text; }
        void keyPressed(Key key) override { log += key == Key::Backspace ? "<" : "?"; }
        void focusChanged(bool focused) override { log += focused ? "[" : "]"; }

        std::string log;
    };
    const auto client = std::make_shared<Client>();
    stage->keyboard().setFocus(client);
    frame();
    EXPECT_TRUE(SDL_IsTextInputActive());
    send({.text = {SDL_TEXTINPUT, 0, 0, "é"}});
    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}});
    // Once the focus is gone, the "x" sent next must not reach the former client.
    stage->keyboard().setFocus(nullptr);
    send({.text = {SDL_TEXTINPUT, 0, 0, "x"}});
    EXPECT_EQ(client->log, "[é<]");
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(DesktopWindow, ItRunsUntilAClosingIsAccepted) {
    int frames = 0;
    // A quit event only asks. The loop ends because this listener answers by stopping the window.
    window->closeRequested.add(unowned, [&] { window->stop(); });
    loop().enterFrame.add(unowned, [&] {
        SDL_Event quit{.type = SDL_QUIT};
        // The event is queued during the third frame and read in the fourth, which still counts
        // itself before the loop ends.
        if (++frames == 3) SDL_PushEvent(&quit);
    });
    window->run(*stage);
    EXPECT_EQ(frames, 4);
}

TEST(WindowWithoutGl, SaysWhyInOneLine) {
    // The dummy video driver offers no OpenGL, which forces the failure. The hint is reset
    // straight after the attempt so that later windows open normally.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const auto opened = Window::open({});
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    EXPECT_THAT(std::get<std::string>(opened), testing::MatchesRegex("Cannot open a window with OpenGL ES 3: [^\n]+"));
}

}  // namespace
}  // namespace test
