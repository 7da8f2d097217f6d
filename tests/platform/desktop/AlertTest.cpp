/*
 * Runs the real alert extension on a test display, called through the same native interface that a
 * program would use. Each alert's buttons append its title and their label to one string, so the
 * tests can see which callback ran and in what order.
 */
#include "nativeExtensions/NativeAlert.h"
#include "platform/controls/Button.h"
#include "platform/desktop/AlertExtension.h"
#include "support/display/TestDisplay.h"

namespace test {
namespace {

struct AlertTest : DisplayTest {
    AlertTest() { device->recorder(extensionId::ALERT).backWith(make<AlertExtension>(AlertFonts{"Sans", "SansBold"})); }

    void show(const std::string& title, const std::string& left, const std::string& right = "") {
        const auto noting = [&](const std::string& button) {
            // The answer is captured by value, as the callback runs long after show() has
            // returned.
            return Callback<>(unowned, [this, answer = title + ":" + button + " "] { answers += answer; });
        };
        nativeExtensions::NativeAlert::instance().showAlert(title, "Do you want to <b>log out</b>? Your luck is kept.",
                                                            left, noting(left), right, noting(right));
    }

    void tapText(const std::string& text) {
        const auto field = findText(text);
        ASSERT_TRUE(field) << text;
        tap(*field);
        // Lets the tapped alert close and the next one in the queue appear before the test goes
        // on.
        runFrames();
    }

    std::string answers;
};

TEST_F(AlertTest, AlertsQueueAndEachButtonReachesItsOwnCallback) {
    show("Ann Lee", "Leave", "Cancel");
    show("Oops", "OK");
    // Alerts must remain usable while the stage takes no touches.
    stage->setTouchable(false);
    advance(200ms);
    EXPECT_TRUE(findText("<b>log out</b>")) << "an alert's texts are plain";
    // The second alert waits, so the two buttons counted below both belong to the first.
    EXPECT_FALSE(findText("Oops"));
    EXPECT_EQ(findAll<Button>().size(), 2u);
    hover(findText("Cancel")->globalBounds().center());
    shot("controls-alert");

    tapText("Cancel");
    EXPECT_EQ(answers, "Ann Lee:Cancel ");
    EXPECT_EQ(findAll<Button>().size(), 1u);
    tapText("OK");
    EXPECT_EQ(answers, "Ann Lee:Cancel Oops:OK ");
    EXPECT_EQ(stage->nativeLayer().numChildren(), 0);
}

TEST_F(AlertTest, TakesEveryTouchWhileShown) {
    int taps = 0;
    stage->add<Button>(make<Quad>(640, 1136))->triggered.add(unowned, [&] { ++taps; });
    runFrames();
    // The touch begins on the button and ends after the alert has appeared, which must not count
    // as a tap.
    press({5, 5});
    show("Oops", "OK");
    release({5, 5});
    // Points beside the alert and within its area: none may reach the button beneath or answer the
    // alert.
    for (const Point point : {Point{5, 5}, Point{320, 530}, Point{630, 1130}}) tap(point);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(answers, "");
    tapText("OK");
    // The tap that closes the alert must not fall through to the button, which fills the whole
    // stage.
    EXPECT_EQ(taps, 0);
    tap({5, 5});
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace test
