#pragma once

#include <functional>

#include "platform/core/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/Keyboard.h"
#include "platform/display/RenderStats.h"
#include "platform/display/TouchRouter.h"

namespace platform {

class DrawList;
class Renderer;

// The root of the display list. On each turn of the event loop it dispatches `enterFrame` and then validates; the
// host draws it when it has changed. One stage exists at a time.
class Stage : public Container {
public:
    // The renderer is only asked for when pixels are needed.
    Stage(double width, double height, std::function<Renderer&()> renderer);
    ~Stage() override;
    void init() override;

    // Throws when there is none.
    static Stage& current();
    static bool exists();

    // The size is fixed. The host scales the stage to its window.
    double width() const override { return area.width; }
    double height() const override { return area.height; }
    void setWidth(double) override {}
    void setHeight(double) override {}

    // Behind everything; white at first.
    uint32_t color() const { return _color; }
    void setColor(uint32_t color);

    // Lies over the stage, for the splash and the alerts. It takes touches first, also while the stage is
    // untouchable, and they do not reach the stage.
    Container& nativeLayer() const { return *_nativeLayer; }
    TouchRouter& touches() { return _touches; }
    Keyboard& keyboard() { return _keyboard; }

    // Where nothing else is hit, the stage itself is.
    DisplayObject* hitTest(Point point) override;

    // Dispatches `beforeDraw` now.
    void validate();
    // Whether drawing would show something else than last time.
    bool changed() const;
    // Draws into a rectangle of the window, given in its pixels from the top left.
    RenderStats draw(int windowWidth, int windowHeight, const Rect& viewport);
    // Does all the work of `draw` but for the GPU's, and needs no renderer.
    RenderStats batch();
    // Validates and renders a region, one pixel for each stage pixel. The native layer is left out unless asked for.
    Bitmap capture(const Rect& region, bool withNativeLayer = false);

    // Once a frame, after every `enterFrame` and tween, and before each capture. Controls validate here.
    Signal<> beforeDraw;

private:
    friend class Container;

    void endFrame();
    RenderStats record(Renderer* renderer, const Rect& region, double density, bool withNativeLayer);

    Rect area;
    uint32_t _color = 0xFFFFFF;
    std::function<Renderer&()> renderer;
    Ptr<Container> _nativeLayer;
    TouchRouter _touches{*this};
    Keyboard _keyboard;
    std::unique_ptr<DrawList> drawList;
    bool windowIsStale = true;
    // What has left the stage in this frame, and may still be running.
    std::vector<Ptr<DisplayObject>> departed;
};

}  // namespace platform
