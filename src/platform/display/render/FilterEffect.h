#pragma once

#include "platform/display/Filter.h"
#include "platform/display/render/Layer.h"

namespace platform {

// A filter at work on one object, with the pixels of its glow or shadow.
class FilterEffect {
public:
    explicit FilterEffect(const Filter& filter) : _filter(filter) {}

    const Filter& filter() const { return _filter; }
    // Draws what lies behind the object, and readies the painter for the object itself.
    void apply(Painter& painter, bool contentChanged, const Layer::Content& content);

private:
    Filter _filter;
    Layer halo;
};

}  // namespace platform
