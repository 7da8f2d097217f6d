#pragma once

#include "platform/display/render/DrawList.h"

namespace platform {

// The only class that speaks OpenGL ES 3. It needs a current context for the whole of its life, and one exists at
// a time. What surfaces hold on the GPU is forgotten when it dies.
class Renderer {
public:
    static constexpr int BLUR_PASSES = 2;
    // How many pixels a blur of that standard deviation spreads.
    static int blurReach(double deviation);

    // Throws when the context cannot compile the shaders.
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    // Fills the viewport, given from the window's top left, with a colour and the list; the rest turns black.
    void drawToWindow(const DrawList& list, int windowWidth, int windowHeight, const Rect& viewport, uint32_t color);

    // The colour is 0xAARRGGBB, premultiplied.
    void clear(Surface& target, uint32_t argb);
    // `origin` is the point of the list that lands on the target's top left corner.
    void drawToSurface(const DrawList& list, Surface& target, Point origin);
    // Replaces the pixels by white of their blurred alpha.
    void blurSilhouette(Surface& target, double deviation);
    Bitmap readOpaque(Surface& target);

private:
    struct Program {
        unsigned id = 0;
        int projection = -1;
        int parameter = -1;
    };

    using Projection = std::array<float, 4>;

    static Program link(const char* fragmentBody, const char* parameterName);
    GpuTexture& bindTexture(Surface& surface);
    void createTexture(Surface& surface);
    void bindTarget(Surface& target);
    void drawBatches(const DrawList& list, const Projection& projection);
    void drawTriangles(const DrawList::Batch& batch);
    void blurPass(Surface& source, Surface& target, Point direction, double deviation);

    Program plain;
    Program recoloring;
    Program blurring;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    // Textures hold this weakly, and so know whether their context is still there.
    Ptr<bool> lifeline = std::make_shared<bool>();
};

}  // namespace platform
