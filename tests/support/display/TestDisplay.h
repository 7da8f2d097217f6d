#pragma once

#include "platform/display/Display.h"
#include "support/Runtime.h"

namespace platform {
class Window;
}

namespace test {

// A stage on a runtime, with a finger, a keyboard and eyes. Frames update and lay out; the real renderer is opened,
// offscreen, only when pixels are first asked for.
class TestDisplay {
public:
    explicit TestDisplay(Runtime& runtime, double width = 640, double height = 1136);
    ~TestDisplay();

    // Each goes through the real hit test and is followed by one frame.
    void press(Point position, int finger = 0);
    void moveTo(Point position, int finger = 0);
    void release(Point position, int finger = 0);
    void hover(Point position);
    void turnWheel(Point position, double steps);
    void type(const std::string& text);
    void pressKey(Key key);

    void tap(Point position);
    // Taps the middle of the object's bounds, and so hits whatever lies on top there.
    void tap(const DisplayObject& object);
    // Presses, moves evenly for that long, and releases at once.
    void drag(Point from, Point to, Millis duration = 200ms);
    // What a touch at that point would begin on; null while the stage is untouchable.
    DisplayObject* objectAt(Point position);

    // The stage and its native layer.
    Bitmap pixels();
    // As 0xRRGGBB. Each call renders, so read many from one `pixels`.
    uint32_t pixel(double x, double y);
    // Writes <name>.png to `shotsFolder`.
    void shot(const std::string& name);

    // Every T on the stage or the native layer that is showing, from the bottom up.
    template <class T>
    std::vector<Ptr<T>> findAll() const {
        std::vector<Ptr<T>> found;
        for (const auto& object : showingObjects()) {
            if (auto typed = std::dynamic_pointer_cast<T>(object)) found.push_back(typed);
        }
        return found;
    }

    // The topmost showing text field whose characters contain `text`, or null.
    Ptr<TextField> findText(const std::string& text) const;

private:
    Renderer& renderer();
    std::vector<Ptr<DisplayObject>> showingObjects() const;

    Runtime& runtime;
    Ptr<Window> window;

public:
    const Ptr<Stage> stage;
};

// The fixture of tests that need a stage but not the game's content. It has the fonts "Sans" and "SansBold".
class DisplayTest : public RuntimeTest, public TestDisplay {
public:
    DisplayTest();
};

// A texture of one colour, given as 0xAARRGGBB.
Ptr<Texture> solidTexture(int width, int height, uint32_t argb);

// For EXPECT_TRUE: whether no channel of two 0xRRGGBB colours differs by more than the tolerance.
testing::AssertionResult sameColor(uint32_t actual, uint32_t expected, int tolerance = 2);

}  // namespace test
