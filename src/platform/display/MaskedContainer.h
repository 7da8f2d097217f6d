#pragma once

#include "platform/display/Container.h"

namespace platform {

class Layer;

// Shows its children through the alpha of a mask, which lies in the container's space without being a child. The
// result is kept and is drawn anew, by itself, only when the children or the mask change.
class MaskedContainer : public Container {
public:
    explicit MaskedContainer(Ptr<DisplayObject> mask = nullptr);
    ~MaskedContainer() override;

    const Ptr<DisplayObject>& mask() const { return _mask; }
    // Without a mask the children show whole.
    void setMask(Ptr<DisplayObject> mask);

protected:
    void paint(Painter& painter) override;

private:
    Ptr<DisplayObject> _mask;
    std::unique_ptr<Layer> layer;
};

}  // namespace platform
