#pragma once

#include <functional>

#include "platform/display/render/Painter.h"

namespace platform {

// Pixels that were drawn offscreen, in an object's own space, and are kept from frame to frame.
class Layer {
public:
    using Content = std::function<void(Painter&)>;

    // Whether the kept pixels can serve this painter at that density.
    bool suits(const Painter& painter, double density) const;

    // Keeps the content as seen through the mask's alpha.
    void drawMasked(const Painter& painter, double density, const Content& content, const Content& mask);
    // Keeps the content's silhouette, white and blurred. The deviation is in the object's own units.
    void drawBlurred(const Painter& painter, double density, const Content& content, double deviation);

    void paint(Painter& painter, uint32_t color, double alpha) const;

private:
    DrawList record(const Painter& painter, const Content& content) const;
    void startOver(const Painter& painter, const Rect& contentBounds, double margin);
    void fill(Surface& target, const DrawList& list) const;

    Ptr<Surface> surface;
    Rect pixels;
    double density = 0;
    // Null when the layer was only counted.
    Renderer* renderer = nullptr;
};

}  // namespace platform
