/*
 * Makes the tweens for the common properties of display objects. Most of them hand a getter and a
 * setter to `of`. A single clip edge has neither, so `clipEdge` builds a track whose functions
 * read and rewrite the container's whole clip rectangle.
 */
#include "platform/display/Props.h"

namespace platform::prop {
namespace {

enum class Edge { Near, Far };

// Without a clip rectangle the local bounds stand in, so a tween can start on an unclipped
// container. The first value set then gives it a clip.
Rect clipOf(const Container& container) {
    return container.clipRect() ? *container.clipRect() : container.localBounds();
}

// `start` and `length` choose the axis, `edge` the end of it that moves. The functions capture by
// value, because they outlive this call.
Tweened<Container> clipEdge(std::string name, double Rect::*start, double Rect::*length, Edge edge, double value) {
    const auto get = [=](Object& target) {
        const Rect clip = clipOf(static_cast<Container&>(target));
        return clip.*start + (edge == Edge::Far ? clip.*length : 0);
    };
    const auto set = [=](Object& target, double now) {
        auto& container = static_cast<Container&>(target);
        Rect clip = clipOf(container);
        // The length is worked out from the old start, so it has to come before the start moves.
        // With start 10 and length 100, moving the near edge to 30 gives length 80 and then start
        // 30, and the far edge stays at 110.
        clip.*length = edge == Edge::Far ? now - clip.*start : clip.*start + clip.*length - now;
        if (edge == Edge::Near) clip.*start = now;
        container.setClipRect(clip);
    };
    return Tweened<Container>({{.property = std::move(name), .get = get, .set = set, .values = {value}}});
}

}  // namespace

Tweened<DisplayObject> x(double value) {
    return of(&DisplayObject::x, &DisplayObject::setX, value);
}

Tweened<DisplayObject> y(double value) {
    return of(&DisplayObject::y, &DisplayObject::setY, value);
}

Tweened<DisplayObject> scaleX(double value) {
    return of(&DisplayObject::scaleX, &DisplayObject::setScaleX, value);
}

Tweened<DisplayObject> scaleY(double value) {
    return of(&DisplayObject::scaleY, &DisplayObject::setScaleY, value);
}

Tweened<DisplayObject> scale(double value) {
    // Takes the single track out of each tween and puts both into one.
    return Tweened<DisplayObject>({scaleX(value).tracks.front(), scaleY(value).tracks.front()});
}

Tweened<DisplayObject> rotation(double radians) {
    return of(&DisplayObject::rotation, &DisplayObject::setRotation, radians);
}

Tweened<DisplayObject> alpha(double value) {
    return of(&DisplayObject::alpha, &DisplayObject::setAlpha, value);
}

Tweened<DisplayObject> width(double value) {
    return of(&DisplayObject::width, &DisplayObject::setWidth, value);
}

Tweened<DisplayObject> height(double value) {
    return of(&DisplayObject::height, &DisplayObject::setHeight, value);
}

// A packed colour cannot be tweened as one number: halfway from 0x0000FF to 0x00FF00 that would be
// 0x007FFF, where blue has not faded at all.
Tweened<Drawable> color(uint32_t rgb) {
    return colorOf(&Drawable::color, &Drawable::setColor, rgb);
}

Tweened<Container> clipLeft(double value) {
    return clipEdge("clipLeft", &Rect::x, &Rect::width, Edge::Near, value);
}

Tweened<Container> clipTop(double value) {
    return clipEdge("clipTop", &Rect::y, &Rect::height, Edge::Near, value);
}

Tweened<Container> clipRight(double value) {
    return clipEdge("clipRight", &Rect::x, &Rect::width, Edge::Far, value);
}

Tweened<Container> clipBottom(double value) {
    return clipEdge("clipBottom", &Rect::y, &Rect::height, Edge::Far, value);
}

}  // namespace platform::prop
