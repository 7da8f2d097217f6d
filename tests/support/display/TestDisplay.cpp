/*
 * Feeds input to a stage and reads back what it shows. Each input method hands its event to the
 * stage's touches or keyboard and then runs one frame, so the loop has had a turn before the test
 * goes on. Objects are found by walking the visible tree. Only work that asks for the renderer
 * opens the hidden window, which is then kept.
 */
#include "support/display/TestDisplay.h"

#include <fmt/format.h>

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/desktop/Window.h"
#include "platform/display/Fonts.h"

namespace test {

namespace {

// Lists a parent before its children, and siblings in their order: A holding B, followed by C,
// gives A, B, C. A hidden container leaves out everything inside it, whatever the children's own
// flags.
void collectShowing(const Container& container, std::vector<Ptr<DisplayObject>>& found) {
    for (const auto& child : container.children()) {
        if (!child->visible()) continue;
        found.push_back(child);
        if (const auto* inner = dynamic_cast<const Container*>(child.get())) collectShowing(*inner, found);
    }
}

// Goes on past a file of the right name that `addOutline` refuses. When none is accepted, the test
// is marked as failed but runs on. If the font folder itself does not exist, the iterator throws.
void addInstalledFont(const std::string& name, const std::string& fileName) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator("/usr/share/fonts")) {
        if (entry.path().filename() == fileName && fonts::addOutline(name, files::read(entry).value_or(""))) return;
    }
    ADD_FAILURE() << fileName << " is not installed";
}

}  // namespace

// The stage gets a function instead of a renderer, so that building it opens no window. The
// function holds `this`, so the object must not be copied or moved. `stage` is declared after
// `window` and is therefore destroyed before it.
TestDisplay::TestDisplay(Runtime& runtime, double width, double height)
    : runtime(runtime), stage(make<Stage>(width, height, [this]() -> Renderer& { return renderer(); })) {}

TestDisplay::~TestDisplay() = default;

Renderer& TestDisplay::renderer() {
    if (!window) {
        auto opened = Window::open({.height = 64, .hidden = true});
        if (const auto* failure = std::get_if<std::string>(&opened)) throw std::runtime_error(*failure);
        window = std::get<Ptr<Window>>(opened);
    }
    return window->renderer();
}

void TestDisplay::press(Point position, int finger) {
    stage->touches().press(finger, position);
    runtime.runFrames();
}

void TestDisplay::moveTo(Point position, int finger) {
    stage->touches().move(finger, position);
    runtime.runFrames();
}

void TestDisplay::release(Point position, int finger) {
    stage->touches().release(finger, position);
    runtime.runFrames();
}

void TestDisplay::hover(Point position) {
    stage->touches().hover(position);
    runtime.runFrames();
}

void TestDisplay::turnWheel(Point position, double steps) {
    stage->touches().turnWheel(position, steps);
    runtime.runFrames();
}

void TestDisplay::type(const std::string& text) {
    stage->keyboard().enterText(text);
    runtime.runFrames();
}

void TestDisplay::pressKey(Key key) {
    stage->keyboard().pressKey(key);
    runtime.runFrames();
}

void TestDisplay::tap(Point position) {
    press(position);
    release(position);
}

void TestDisplay::tap(const DisplayObject& object) {
    // Validates before reading the bounds, because no frame may have run since the test last
    // changed the stage.
    stage->validate();
    tap(object.globalBounds().center());
}

void TestDisplay::drag(Point from, Point to, Millis duration) {
    // 200ms makes 10 steps of one 20ms frame each, so a drag from x 0 to x 100 moves to 10, 20 and
    // so on up to 100. The press and the release add a frame each. A duration shorter than a frame
    // still gives one move, straight to the end.
    const int steps = std::max(1, static_cast<int>(duration / Runtime::FRAME));
    press(from);
    for (int step = 1; step <= steps; ++step) moveTo(from + (to - from) * (static_cast<double>(step) / steps));
    release(to);
}

DisplayObject* TestDisplay::objectAt(Point position) {
    // The native layer is asked first because it lies above the stage.
    DisplayObject* native = stage->nativeLayer().hitTest(position);
    return native ? native : stage->hitTest(position);
}

Bitmap TestDisplay::pixels() {
    return stage->capture({0, 0, stage->width(), stage->height()}, true);
}

uint32_t TestDisplay::pixel(double x, double y) {
    // Rounding down picks the pixel that contains the point, so x 10.7 reads column 10. The mask
    // drops the alpha.
    return stage->capture({std::floor(x), std::floor(y), 1, 1}, true).pixel(0, 0) & 0xFFFFFF;
}

void TestDisplay::shot(const std::string& name) {
    EXPECT_FALSE(files::write(shotsFolder() / (name + ".png"), pixels().encodePng()));
}

std::vector<Ptr<DisplayObject>> TestDisplay::showingObjects() const {
    std::vector<Ptr<DisplayObject>> found;
    // The stage goes before the native layer to keep the order from the bottom up, on which
    // `findText` relies when it searches from the end.
    collectShowing(*stage, found);
    collectShowing(stage->nativeLayer(), found);
    return found;
}

Ptr<TextField> TestDisplay::findText(const std::string& part) const {
    const auto fields = findAll<TextField>();
    const auto topmost = std::find_if(fields.rbegin(), fields.rend(),
                                      [&](const auto& field) { return text::contains(field->plainText(), part); });
    return topmost == fields.rend() ? nullptr : *topmost;
}

// `RuntimeTest` is the first base, so the runtime is complete before `TestDisplay` takes a
// reference to it.
DisplayTest::DisplayTest() : TestDisplay(static_cast<Runtime&>(*this)) {
    addInstalledFont("Sans", "Lato-Regular.ttf");
    addInstalledFont("SansBold", "Lato-Bold.ttf");
}

Ptr<Texture> solidTexture(int width, int height, uint32_t argb) {
    return Texture::fromBitmap(Bitmap(width, height, argb));
}

// Compares red, green and blue separately and stops at the first that is too far off. With a
// tolerance of 2, 0x102030 matches 0x122030 but not 0x132030. Bits above the lowest 24 are
// ignored.
testing::AssertionResult sameColor(uint32_t actual, uint32_t expected, int tolerance) {
    for (const int shift : {16, 8, 0}) {
        if (std::abs(static_cast<int>(actual >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) >
            tolerance) {
            return testing::AssertionFailure() << fmt::format("#{:06X} is not #{:06X}", actual & 0xFFFFFF, expected);
        }
    }
    return testing::AssertionSuccess();
}

}  // namespace test
