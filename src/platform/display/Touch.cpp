/*
 * Relates a touch to an object by carrying its stage position into the object's own coordinates.
 */
#include "platform/display/Touch.h"

#include "platform/display/Container.h"

namespace platform {

Point Touch::positionIn(const DisplayObject& object) const {
    return object.globalToLocal(position);
}

bool Touch::isOver(DisplayObject& object) const {
    // One untouchable parent shuts off everything inside it.
    for (const Container* above = object.parent(); above; above = above->parent()) {
        if (!above->touchable()) return false;
    }
    return object.showing() && object.hitTest(positionIn(object));
}

}  // namespace platform
