// A list of 10,000 rows that scrolls on without end: the work of a frame, short of the GPU's.

#include <stdexcept>

#include "Measuring.h"
#include "Scenes.h"
#include "platform/controls/List.h"
#include "platform/core/EventLoop.h"
#include "platform/display/Display.h"

namespace bench {
namespace {

using namespace platform;

constexpr int NUM_ROWS = 10'000;
constexpr int NUM_FRAMES = 3000;
constexpr double ROW_HEIGHT = 100;
constexpr double PIXELS_A_FRAME = 37;

class Row : public ItemRenderer {
    void draw() override {
        setMeasuredSize(0, ROW_HEIGHT);
        face->setSize(width(), height());
        face->setColor(index() % 2 ? 0xFFFFFF : 0xF0F0F0);
    }

    Ptr<Quad> face = add<Quad>(1, 1);
};

}  // namespace

// The aim: no more renderers than the 13 rows that can be in view at once.
Json longList() {
    const EventLoop eventLoop({.clock = std::make_shared<SystemClock>()});
    const auto stage = make<Stage>(640, 1136, []() -> Renderer& { throw std::logic_error("Nothing is rasterised."); });
    const auto list = stage->add<List>();
    int renderers = 0;
    list->setSize(stage->width(), stage->height());
    list->setItemRenderer([&renderers] {
        ++renderers;
        return make<Row>();
    });
    list->setItems(std::vector<ListItem>(NUM_ROWS, ListItem("row")));
    stage->validate();

    const double start = threadCpuMs();
    for (int frame = 0; frame < NUM_FRAMES; ++frame) {
        const double next = list->verticalScrollPosition() + PIXELS_A_FRAME;
        list->setVerticalScrollPosition(next > list->maxVerticalScrollPosition() ? 0 : next);
        stage->validate();
        stage->batch();
    }
    return {{"list_renderers", renderers}, {"list_frame_microseconds", 1000 * (threadCpuMs() - start) / NUM_FRAMES}};
}

}  // namespace bench
