// A list of 10,000 rows that scrolls on without end: the work of a frame, short of the GPU's.

#include <benchmark/benchmark.h>

#include <stdexcept>

#include "platform/controls/List.h"
#include "platform/core/EventLoop.h"
#include "platform/display/Display.h"

namespace {

using namespace platform;

constexpr int NUM_ROWS = 10'000;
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

// The aim: no more renderers than the 13 rows that can be in view at once.
void ScrollingList(benchmark::State& state) {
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

    for (auto _ : state) {
        const double next = list->verticalScrollPosition() + PIXELS_A_FRAME;
        list->setVerticalScrollPosition(next > list->maxVerticalScrollPosition() ? 0 : next);
        stage->validate();
        stage->batch();
    }
    state.counters["renderers"] = renderers;
}

BENCHMARK(ScrollingList)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
