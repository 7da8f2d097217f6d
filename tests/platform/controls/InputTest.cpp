/*
 * Checks text inputs and sliders through simulated keys and touches, and lays out a sheet of
 * controls whose positions are then compared. put() places a control on the stage, and the tests
 * then read its signals, values or bounds. The fixture sets the default label format first, so
 * that controls created later can show text without a format of their own.
 */
#include "TestRow.h"
#include "platform/controls/GroupedList.h"
#include "platform/controls/Header.h"
#include "platform/controls/List.h"
#include "platform/controls/Slider.h"
#include "platform/controls/TextInput.h"
#include "platform/display/RoundedRect.h"
#include "support/display/TestDisplay.h"

namespace test {
namespace {

struct InputTest : DisplayTest {
    InputTest() { Label::setDefaultFormat({"Sans", 30, 0x000000}); }

    template <class T, class... Args>
    Ptr<T> put(const Rect& area, Args&&... args) {
        const auto control = stage->add<T>(std::forward<Args>(args)...);
        control->setPosition(area.x, area.y);
        control->setWidth(area.width);
        // A height of 0 means that none is set, which leaves the control to find its own.
        if (area.height > 0) control->setHeight(area.height);
        return control;
    }
};

TEST_F(InputTest, TypingEditsWholeCharactersWhileFocused) {
    const auto input = put<TextInput>({20, 20, 300, 60});
    std::string log;
    input->change.add(unowned, [&] { log += input->text() + "|"; });
    input->focusOut.add(unowned, [&] { log += "out|"; });
    input->setPrompt("Search");
    type("unheard");
    EXPECT_TRUE(findText("Search"));

    // Typing is heard only after this tap. Backspace in the empty input changes nothing and so
    // logs nothing.
    tap(*input);
    pressKey(Key::Backspace);
    // The line break is dropped, and the whole string makes one change. The next Backspace removes
    // é as one character, although it takes several bytes.
    type("Zoé\n");
    EXPECT_FALSE(findText("Search"));
    pressKey(Key::Backspace);
    pressKey(Key::Left);
    // The caret stands between Z and o, so this gives "Z<é>o", kept as plain text and not read as
    // markup. Delete then takes the o.
    type("<é>");
    pressKey(Key::Delete);
    tap({500, 500});
    type("unheard");
    input->setText("set");
    // Setting the same text again sends no change.
    input->setText("set");
    input->setFocus();
    // Leaving the stage ends the focus, hence the last "out".
    input->removeFromParent();
    EXPECT_EQ(log, "Zoé|Zo|Z<é>o|Z<é>|out|set|out|");
}

TEST_F(InputTest, ALongTextScrollsToKeepTheCaretInView) {
    const auto input = put<TextInput>({20, 20, 200, 60});
    input->setFocus();
    type("a text that is much longer than the input");
    // The input ends at x = 220, and the caret after the last letter has to stay inside it.
    EXPECT_NEAR(findText("longer")->globalBounds().right(), 220, 4);
    pressKey(Key::Home);
    EXPECT_EQ(findText("longer")->globalBounds().x, 20);
}

TEST_F(InputTest, ASliderDragsInStepsAndPagesTowardsATouch) {
    const auto slider = put<Slider>({0, 0, 540, 40});
    slider->setRange(0, 50);
    slider->setStep(0.1);
    slider->setPage(10);
    // Fifty units spread over 500 pixels, the width less 40 for the thumb, so 3 pixels make 0.3.
    // The finger may leave the slider downwards without ending the drag.
    drag({25, 20}, {28, 200});
    EXPECT_EQ(slider->value(), 0.3);
    tap({500, 20});
    EXPECT_EQ(slider->value(), 10.3);
    // At 10.3 the thumb's centre is at 20 + 103 = 123. The drag would lead past the end, so the
    // value stops at 50.
    drag({123, 20}, {639, 20});
    EXPECT_EQ(slider->value(), 50);
    slider->setRange(0, 7);
    EXPECT_EQ(slider->value(), 7);
}

// Leaves a sheet of every control to be looked at.
TEST_F(InputTest, AllControlsLayThemselvesOut) {
    stage->add<Quad>(640, 90, 0xF4A021);
    const auto header = put<Header>({0, 0, 640, 90});
    const auto back = make<Button>();
    const auto share = make<Button>(make<RoundedRect>(44, 44, 10));
    back->setIcon(make<RoundedRect>(16, 30, 4));
    back->setLabel("Back");
    back->setLabelOffset(6);
    header->setTitle("Controls");
    header->setTitleFormat({"SansBold", 40, 0xFFFFFF});
    header->setPadding(Padding::symmetric(21, 0));
    header->setLeftItems({back});
    header->setRightItems({share});

    // The exchange gives 20 for the first control and 330 for the second, which sets them side by
    // side.
    for (double x = 20; const char* text : {"Send", "A <font color=\"#FFFF00\">rich</font> label that has to fit"}) {
        const auto button = put<Button>({std::exchange(x, 330), 110, 290, 88}, make<RoundedRect>(9, 9, 12, 0x44B1E1));
        button->setPadding(Padding::symmetric(20, 8));
        button->setLabelFormat({"Sans", 32, 0xFFFFFF});
        button->setLabelMarkup(text);
        button->setIcon(make<RoundedRect>(36, 36, 18, 0xEC4745));
        button->setGap(10);
    }
    const auto label =
        put<Label>({20, 215, 600, 0}, "A label that was given a width wraps, and grows downward to hold it.");
    put<Slider>({20, 310, 600, 48})->setValue(0.4);
    for (double x = 20; const char* text : {"", "Typed"}) {
        const auto input = put<TextInput>({std::exchange(x, 330), 380, 290, 0});
        input->setBackground(make<RoundedRect>(9, 9, 8, 0xFFFFFF));
        input->setPadding(Padding::symmetric(14, 10));
        input->setPrompt("Prompt");
        input->setText(text);
        input->setFocus();
    }
    const auto groups = put<GroupedList>({20, 470, 290, 640});
    groups->setItemRenderer<TestRow>();
    groups->setHeaderRenderer<TestRow>();
    groups->setGroups({{"A", {"Ann", "Al"}}, {"B", numberedItems(9)}});
    groups->setScrollBar({make<RoundedRect>(8, 10, 4, 0x555555), 40, {8, 4, 8}});
    const auto grid = put<List>({330, 470, 290, 640});
    grid->setItemRenderer<TestRow>();
    // Three tiles fit in a row: 3 * 84 + 2 * 12 = 276 of 290.
    grid->setLayout(make<TiledRowsLayout>(Point{84, 110}, Point{12, 12}));
    grid->setItems(numberedItems(14));
    stage->setColor(0xF0F0F0);
    runFrames();
    // Turning the wheel makes the scroll bar visible in time for the picture.
    turnWheel({100, 800}, 0.1);
    shot("controls");

    // From the right edge: 640 - 21 - 44 = 575. Centred in height: (90 - 44) / 2 = 23. The title
    // stays in the middle of the header although the items beside it differ in width.
    EXPECT_EQ(share->bounds(), (Rect{575, 23, 44, 44}));
    EXPECT_EQ(back->x(), 21);
    EXPECT_NEAR(findText("Controls")->globalBounds().center().x, 320, 0.5);
    EXPECT_EQ(label->numLines(), 2);
}

}  // namespace
}  // namespace test
