/*
 * Runs the root of the display list: it registers the one stage, closes each frame and renders.
 * `init` ties it to the event loop, whose frame end dispatches `beforeDraw` and then releases what
 * has left the stage. `draw`, `batch` and `capture` all go through `record`, which fills the
 * shared draw list; `draw` and `capture` then hand that list to the renderer.
 */
#include "platform/display/Stage.h"

#include <stdexcept>

#include "platform/core/EventLoop.h"
#include "platform/core/Numbers.h"
#include "platform/display/render/Painter.h"
#include "platform/display/render/Renderer.h"

namespace platform {

namespace {

Stage* currentStage = nullptr;

}  // namespace

Stage::Stage(double width, double height, std::function<Renderer&()> renderer)
    : area{0, 0, width, height},
      renderer(std::move(renderer)),
      _nativeLayer(make<Container>()),
      drawList(std::make_unique<DrawList>()) {
    // A constructor that throws does not lead to `~Stage`, so the stage already registered stays
    // so.
    if (currentStage) throw std::logic_error("There is a stage already.");
    currentStage = this;
    // The native layer is no child of the stage but a root of its own, so it needs the same setup.
    for (Container* root : {static_cast<Container*>(this), _nativeLayer.get()}) {
        root->assignStage(this);
        root->announcedOnStage = true;
    }
}

Stage::~Stage() {
    assignStage(nullptr);
    _nativeLayer->assignStage(nullptr);
    currentStage = nullptr;
}

void Stage::init() {
    loop().enterFrame.add(this, &FrameSignal::dispatchAll);
    loop().exitFrame.add(this, &Stage::endFrame);
    loop().deactivate.add(this, [this] { _touches.cancelAll(); });
}

Stage& Stage::current() {
    if (!currentStage) throw std::logic_error("There is no stage.");
    return *currentStage;
}

bool Stage::exists() {
    return currentStage;
}

void Stage::setColor(uint32_t color) {
    // `|=` keeps the mark when the colour is set again to the same value before the next draw.
    windowIsStale |= std::exchange(_color, color) != color;
}

DisplayObject* Stage::hitTest(Point point) {
    if (!visible() || !touchable() || !area.contains(point)) return nullptr;
    DisplayObject* hit = Container::hitTest(point);
    return hit ? hit : this;
}

void Stage::endFrame() {
    validate();
    // Their destructors may make others depart.
    if (!departed.empty()) std::exchange(departed, {});
}

void Stage::validate() {
    beforeDraw.dispatch();
}

bool Stage::changed() const {
    return windowIsStale || needsRepaint() || _nativeLayer->needsRepaint();
}

RenderStats Stage::draw(int windowWidth, int windowHeight, const Rect& viewport) {
    Renderer& gpu = renderer();
    // The density is window pixels per stage pixel: a viewport 1600 wide for a stage of 800 gives
    // 2.
    const RenderStats stats = record(&gpu, area, viewport.width / area.width, true);
    gpu.drawToWindow(*drawList, windowWidth, windowHeight, viewport, _color);
    // Has to follow `record`, which raises this mark.
    windowIsStale = false;
    return stats;
}

RenderStats Stage::batch() {
    return record(nullptr, area, 1, true);
}

Bitmap Stage::capture(const Rect& region, bool withNativeLayer) {
    // The density stays 1, so a region beyond the largest bitmap side is not scaled down to fit.
    const int width = std::min(roundToInt(region.width), Bitmap::MAX_SIDE);
    const int height = std::min(roundToInt(region.height), Bitmap::MAX_SIDE);
    if (width <= 0 || height <= 0) return {};
    validate();

    Renderer& gpu = renderer();
    Surface target(Surface::Format::Target, width, height);
    // A whole-numbered origin keeps stage pixels in line with the bitmap's.
    record(&gpu, {roundHalfUp(region.x), roundHalfUp(region.y), region.width, region.height}, 1, withNativeLayer);
    // Filling in the top byte makes the background opaque.
    gpu.clear(target, 0xFF000000 | _color);
    gpu.drawToSurface(*drawList, target, {});
    return gpu.readOpaque(target);
}

RenderStats Stage::record(Renderer* gpu, const Rect& region, double density, bool withNativeLayer) {
    // Rendering uses up the marks of what has changed, whether or not the window gets the picture.
    windowIsStale = true;
    RenderStats stats;
    drawList->clear();
    Painter painter(*drawList, gpu, stats, density);
    // Moves the region's top left corner to the origin. The clip comes after it and so is given in
    // stage coordinates.
    painter.enter(Matrix::translation({-region.x, -region.y}));
    painter.clip(region);
    render(painter);
    // Rendered last, so that it lies on top.
    if (withNativeLayer) _nativeLayer->render(painter);
    drawList->countInto(stats);
    return stats;
}

}  // namespace platform
