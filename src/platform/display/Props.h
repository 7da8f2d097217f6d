#pragma once

#include "platform/core/Tween.h"
#include "platform/display/Container.h"
#include "platform/display/Drawable.h"

// The properties of display objects that a tween can change. For any other there is `prop::of`.
namespace platform::prop {

Tweened<DisplayObject> x(double value);
Tweened<DisplayObject> y(double value);
Tweened<DisplayObject> scaleX(double value);
Tweened<DisplayObject> scaleY(double value);
// `scaleX` and `scaleY`, each from its own start.
Tweened<DisplayObject> scale(double value);
Tweened<DisplayObject> rotation(double radians);
Tweened<DisplayObject> alpha(double value);
Tweened<DisplayObject> width(double value);
Tweened<DisplayObject> height(double value);

Tweened<Drawable> color(uint32_t rgb);

// Each moves one edge of the clip rectangle and leaves the opposite one where it is.
Tweened<Container> clipLeft(double value);
Tweened<Container> clipTop(double value);
Tweened<Container> clipRight(double value);
Tweened<Container> clipBottom(double value);

}  // namespace platform::prop
