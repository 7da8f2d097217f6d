/*
 * Checks lists that make renderers only for the rows in view, and how they tell a tap from a
 * scroll. addList() builds a list 500 high whose choices are noted in chosen, and rowsShown()
 * draws a frame and then gives each row's text and its top on the stage. Plain rows are 100 high,
 * so most expected positions follow from the scroll position by simple sums. Touches, the wheel
 * and calls from code all move that same position.
 */
#include "platform/controls/List.h"

#include "TestRow.h"
#include "platform/controls/GroupedList.h"
#include "platform/controls/ScrollContainer.h"
#include "support/display/TestDisplay.h"

namespace test {
namespace {

using Texts = std::vector<std::string>;

struct ScrollingTest : DisplayTest {
    template <class Kind>
    Ptr<Kind> addList() {
        const auto added = stage->add<Kind>();
        added->setSize(640, 500);
        added->template setItemRenderer<TestRow>();
        // The listener holds a plain pointer, since a counted one stored in the list's own signal
        // would keep the list alive. Deselecting lets a second tap on the same row count as a
        // change again.
        added->change.add(added, [this, list = added.get()] {
            chosen.push_back(list->selectedItem().text());
            list->deselect();
        });
        return added;
    }

    // "text@y" of each row on the stage.
    Texts rowsShown() {
        runFrames();
        Texts rows;
        for (const auto& row : findAll<TestRow>()) {
            rows.push_back(row->data().text() + "@" + numberToText(row->localToGlobal().y));
        }
        return rows;
    }

    Texts chosen;
};

struct ListTest : ScrollingTest {
    ListTest() {
        list->setItems(numberedItems(10'000));
        runFrames();
    }

    double position() const { return list->verticalScrollPosition(); }

    Ptr<List> list = addList<List>();
};

TEST(ListItemTest, HoldsAModelATextOrARecord) {
    struct Player : Object {};
    struct Gift : Object {};
    const auto player = make<Player>();
    EXPECT_EQ(ListItem(player).as<Player>(), player);
    EXPECT_FALSE(ListItem(player).as<Gift>());
    // An item made from a null pointer counts as empty.
    EXPECT_FALSE(ListItem(Ptr<Player>()));
    EXPECT_TRUE(ListItem("more") == "more" && ListItem(player) != "more");
    const auto point = ListItem::ofRecord(Point{1, 2});
    EXPECT_EQ(point.record<Point>()->y, 2);
    // Asking for a record of another type gives null, not a cast.
    EXPECT_FALSE(point.record<Rect>());
}

TEST_F(ListTest, TenThousandRowsMakeOnlyTheRenderersInView) {
    // 10,000 rows of 100 less the view of 500.
    EXPECT_EQ(list->maxVerticalScrollPosition(), 999'500);
    list->setVerticalScrollPosition(500'050);
    // Row 5000 starts at 500,000, which is 50 above the view. Six rows are then partly visible,
    // the most there can be, and no more renderers are ever made.
    EXPECT_EQ(rowsShown(), (Texts{"5000@-50", "5001@50", "5002@150", "5003@250", "5004@350", "5005@450"}));
    EXPECT_EQ(pixel(5, 499), 0xE8F4FFu);
    EXPECT_EQ(pixel(5, 501), 0xFFFFFFu) << "the last row is clipped";
    list->setVerticalScrollPosition(1e9);
    EXPECT_EQ(rowsShown().back(), "9999@400");
    drag({300, 50}, {300, 450}, 100ms);
    advance(5s);
    EXPECT_EQ(TestRow::made, 6);
}

TEST_F(ListTest, ATapSelectsButADragThatScrollsDoesNot) {
    tap({300, 250});
    tap({300, 250});
    drag({400, 250}, {200, 255});
    EXPECT_EQ(chosen, (Texts{"2", "2", "2"})) << "a sideways stroke is not a scroll";
    EXPECT_EQ(TestRow::buttonTaps, 3);

    press({300, 290});
    EXPECT_EQ(pixel(5, 250), 0xFF0000u);
    moveTo({300, 240});
    EXPECT_EQ(pixel(5, 240), 0xD0E8FFu);
    moveTo({300, 200});
    // The finger moved 90 pixels, but the slop is used up before the content starts to follow.
    EXPECT_NEAR(position(), 90 - stage->touches().slop(), 0.5);
    advance(200ms);
    release({300, 200});
    advance(1s);
    EXPECT_NEAR(position(), 90 - stage->touches().slop(), 0.5) << "a finger that paused throws nothing";

    press({300, 250});
    // A scroll made by code under the finger also ends the press, so the release chooses nothing.
    list->setVerticalScrollPosition(position() + 5);
    release({300, 250});
    EXPECT_EQ(chosen.size(), 3u);
    EXPECT_EQ(TestRow::buttonTaps, 3);
}

TEST_F(ListTest, ASecondFingerPressesNothingWhileTheFirstScrolls) {
    press({100, 450});
    press({300, 250}, 1);
    moveTo({100, 410});
    release({300, 250}, 1);
    EXPECT_GT(position(), 0);
    EXPECT_EQ(chosen, Texts{});
    EXPECT_EQ(TestRow::buttonTaps, 0);
}

TEST_F(ListTest, AThrowGlidesOnUntilAFingerStopsIt) {
    drag({300, 450}, {300, 150}, 200ms);
    advance(200ms);
    const double early = position();
    // The finger itself covered just 300 pixels; the rest is the glide.
    EXPECT_GT(early, 450);
    list->setItems(numberedItems(100));
    list->setVerticalScrollPosition(early);
    advance(100ms);
    EXPECT_GT(position(), early + 50) << "refilling the list and putting its position back keeps the glide";

    tap({300, 250});
    const double stopped = position();
    advance(1s);
    EXPECT_EQ(position(), stopped);
    EXPECT_EQ(chosen, Texts{}) << "the tap that stops a glide chooses nothing";
    EXPECT_EQ(TestRow::buttonTaps, 0);
}

TEST_F(ListTest, TheEndsStretchAndSpringBack) {
    list->setItems(numberedItems(2));
    runFrames();
    drag({300, 100}, {300, 400});
    EXPECT_EQ(position(), 0) << "content that fits stays put by default";

    list->setVerticalScrollPolicy(ScrollPolicy::On);
    press({300, 100});
    moveTo({300, 400});
    // Past the end the content follows at only about a third of the finger's 300 pixels.
    EXPECT_NEAR(position(), -100, 10);
    release({300, 400});
    advance(1s);
    EXPECT_EQ(position(), 0);

    list->setItems(numberedItems(9));
    drag({300, 450}, {300, 150}, 100ms);
    // Nine rows end at 900 - 500 = 400. The throw runs beyond that and then springs back.
    EXPECT_TRUE(runUntil([&] { return position() > 420; }, 1s));
    advance(1s);
    EXPECT_EQ(position(), 400);
    EXPECT_FALSE(list->isScrolling());
}

TEST_F(ListTest, TheWheelScrollsAndShowsTheBarForAWhile) {
    const auto thumb = make<Quad>(8, 10, 0x000000);
    list->setScrollBar({thumb, 40, {.top = 100, .right = 4, .bottom = 20}});
    turnWheel({300, 250}, -1);
    EXPECT_EQ(position(), 0);
    turnWheel({300, 250}, 1e6);
    EXPECT_EQ(position(), 999'500);
    // Across: 640 - 4 - 8 = 628. Down: the track ends at 500 - 20 = 480, and the thumb has its
    // least length of 40, as its share of so long a list would be under a pixel.
    EXPECT_EQ(thumb->globalBounds(), (Rect{628, 440, 8, 40}));
    EXPECT_EQ(thumb->alpha(), 1);
    advance(1s);
    EXPECT_EQ(thumb->alpha(), 0);
}

TEST_F(ListTest, NewDataClearsTheSelectionAndKeepsRenderersWithTheirItems) {
    // The fixture's listener would deselect at once, and this test needs the selection to stay.
    list->change.removeAll();
    tap({300, 150});
    tap({300, 250});
    EXPECT_EQ(list->selectedIndex(), 2);
    const auto before = findAll<TestRow>();
    EXPECT_FALSE(before[1]->isSelected());

    list->setItems({"2", "new", "0"});
    EXPECT_EQ(rowsShown(), (Texts{"2@0", "new@100", "0@200"}));
    EXPECT_FALSE(list->selectedItem());
    // Renderers follow equal items and not positions: the one that showed "2" moves to the top,
    // and "0" keeps its own. The selection is cleared even though "2" is still in the list.
    EXPECT_EQ(findAll<TestRow>()[0], before[2]);
    EXPECT_EQ(findAll<TestRow>()[2], before[0]);
    EXPECT_FALSE(before[2]->isSelected());
}

TEST_F(ListTest, ARowThatChangesItsItemUnderTheFingerChoosesNothing) {
    list->setItems({"old"});
    runFrames();
    press({300, 50});
    // The renderer stays under the finger but now shows another item, so the release must not
    // choose it.
    list->setItems({"new"});
    runFrames();
    release({300, 50});
    EXPECT_EQ(chosen, Texts{});
    EXPECT_EQ(TestRow::buttonTaps, 0);
}

TEST_F(ListTest, RowsHaveTheirOwnHeightsUnderATweenedPadding) {
    list->setItems({"tall 1", "a", "b", "c", "tall 2", "d"});
    Tween::to(list->layout(), 0.1, {prop::paddingTop(40)});
    advance(100ms);
    EXPECT_EQ(rowsShown(), (Texts{"tall 1@40", "a@290", "b@390", "c@490"}));
    for (int turn = 0; turn < 2; ++turn) turnWheel({300, 250}, 100);
    // The content is 40 + 250 + 300 + 250 + 100 = 940 high, so the end is at 440, and "b", which
    // starts at 390, shows at -50.
    EXPECT_EQ(rowsShown(), (Texts{"b@-50", "c@50", "tall 2@150", "d@400"}));
}

TEST_F(ListTest, TilesFillCentredRows) {
    list->setLayout(make<TiledRowsLayout>(Point{190, 260}, Point{16, 24}, Padding{.top = 10, .bottom = 100}));
    list->setItems(numberedItems(7));
    runFrames();
    const auto tiles = findAll<TestRow>();
    ASSERT_EQ(tiles.size(), 6u);
    // Three tiles and two gaps take 602, which leaves (640 - 602) / 2 = 19 on each side. The third
    // row would start at 578, below the view, so just six tiles exist.
    EXPECT_EQ(tiles[0]->bounds(), (Rect{19, 10, 190, 260}));
    EXPECT_EQ(tiles[5]->bounds(), (Rect{431, 294, 190, 260}));
    EXPECT_EQ(list->maxVerticalScrollPosition(), 10 + 3 * 260 + 2 * 24 + 100 - 500);
}

TEST_F(ScrollingTest, GroupsShowTheirHeadersAndScrollingThemChoosesNothing) {
    const auto list = addList<GroupedList>();
    list->setHeaderRenderer<TestRow>();
    list->setGroups({{{}, {"search"}}, {"A", {"Ann", "Al"}}, {"B", numberedItems(50)}, {"C", {"Cy"}}});
    // A group with an empty header gets no header row. The others are 30 high.
    EXPECT_EQ(rowsShown(), (Texts{"search@0", "A@100", "Ann@130", "Al@230", "B@330", "0@360", "1@460"}));
    EXPECT_EQ(list->maxVerticalScrollPosition(), 54 * 100 + 3 * 30 - 500);

    std::pair<int, int> place;
    const auto notePlace = [&] { place = {list->selectedGroupIndex(), list->selectedIndex()}; };
    // The priority of 1 puts this ahead of the fixture's listener, which deselects and would wipe
    // the place before it is noted.
    list->change.add(unowned, notePlace, 1);
    tap({300, 110});
    tap({300, 250});
    drag({300, 400}, {300, 300});
    EXPECT_EQ(chosen, Texts{"Al"});
    EXPECT_EQ(place, std::pair(1, 1));
}

TEST_F(ScrollingTest, AContainerCentresWhatFitsAndScrollsWhatDoesNot) {
    const auto band = stage->add<ScrollContainer>();
    band->setSize(640, 100);
    band->setLayout(make<HorizontalLayout>(20, Align::Center, Padding::symmetric(20, 0)));
    int taps = 0;
    const auto first = band->content().add<Quad>(100, 100);
    const auto second = band->content().add<Button>(make<Quad>(100, 100));
    second->triggered.add(unowned, [&] { ++taps; });
    runFrames();
    // Two squares and the gap take 220, so the first starts at (640 - 220) / 2 = 210.
    EXPECT_EQ(first->x(), 210);

    first->setWidth(500);
    second->setWidth(300);
    runFrames();
    EXPECT_EQ(second->x(), 540);
    drag({600, 50}, {300, 50});
    advance(2s);
    // The content is now 20 + 500 + 20 + 300 + 20 = 860 wide, 220 more than the view. The drag
    // began on the button, but scrolling ended its press.
    EXPECT_EQ(band->horizontalScrollPosition(), 220);
    EXPECT_EQ(taps, 0);

    band->setEnabled(false);
    tap({600, 50});
    drag({300, 50}, {600, 50});
    EXPECT_EQ(band->horizontalScrollPosition(), 220);
    band->setEnabled(true);
    tap({600, 50});
    EXPECT_EQ(taps, 1);

    first->removeFromParent();
    runFrames();
    // Alone, the button fits again: the scroll position falls back to 0 and it is centred at (640
    // - 300) / 2 = 170.
    EXPECT_EQ(second->localToGlobal().x, 170);
}

}  // namespace
}  // namespace test
