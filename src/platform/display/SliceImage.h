#pragma once

#include "platform/display/Box.h"
#include "platform/display/Texture.h"

namespace platform {

// A texture cut into ends that keep their shape and a middle that stretches. Sizes are in stage pixels.
struct Slices {
    enum class Kind { Horizontal, Vertical, Nine };

    // Three slices: `first` long, `middle` long, and the rest. The ends grow with the image's thickness.
    static Slices horizontal(Ptr<Texture> texture, double first, double middle);
    static Slices vertical(Ptr<Texture> texture, double first, double middle);
    // Nine slices around the centre that stretches.
    static Slices nine(Ptr<Texture> texture, const Rect& center);

    bool operator==(const Slices&) const = default;

    Ptr<Texture> texture;
    Rect center;
    Kind kind = Kind::Nine;
};

// Shows slices at any size, at first the texture's. Ends that do not fit shrink together.
class SliceImage : public Box {
public:
    explicit SliceImage(Slices slices);

    const Slices& slices() const { return _slices; }

protected:
    void paint(Painter& painter) override;

private:
    Slices _slices;
};

}  // namespace platform
