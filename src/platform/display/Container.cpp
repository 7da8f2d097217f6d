#include "platform/display/Container.h"

#include <algorithm>
#include <stdexcept>

#include "platform/display/Stage.h"
#include "platform/display/render/Painter.h"

namespace platform {

Container::~Container() {
    for (const auto& child : _children) child->_parent = nullptr;
}

void Container::dispose() {
    const auto self = weak_from_this().lock();
    DisplayObject::dispose();
    for (const auto& child : std::vector(_children)) {
        if (!child->disposed()) child->dispose();
    }
}

void Container::insertChild(const Ptr<DisplayObject>& child, int index) {
    if (!child) return;
    if (child->_parent == this) return moveChild(childIndex(*child), std::clamp(index, 0, numChildren() - 1));
    for (const DisplayObject* above = this; above; above = above->_parent) {
        if (above == child.get()) throw std::logic_error("A container cannot be put inside itself.");
    }

    child->removeFromParent();
    // A listener has given it yet another place, and that is the later wish.
    if (child->_parent) return;

    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), child);
    child->_parent = this;
    requestRepaint();
    if (!_stage) return;
    child->assignStage(_stage);
    child->announceStage();
}

void Container::moveChild(int from, int to) {
    if (from == to) return;
    auto child = std::move(_children.at(from));
    _children.erase(_children.begin() + from);
    if (child->visible()) requestRepaint();
    _children.insert(_children.begin() + to, std::move(child));
}

void Container::removeChild(Ptr<DisplayObject> child, bool dispose) {
    if (!child || std::erase(_children, child) == 0) return;
    child->_parent = nullptr;
    requestRepaint();
    if (child->_stage) {
        child->_stage->departed.push_back(child);
        child->assignStage(nullptr);
        child->announceStage();
    }
    if (dispose) child->dispose();
}

void Container::removeChildren(bool dispose) {
    for (const auto& child : std::vector(_children)) removeChild(child, dispose);
}

Ptr<DisplayObject> Container::childAt(int index) const {
    return index >= 0 && index < numChildren() ? _children[index] : nullptr;
}

int Container::childIndex(const DisplayObject& child) const {
    // From the top, where the children that keep raising themselves are.
    int index = numChildren() - 1;
    while (index >= 0 && _children[index].get() != &child) --index;
    return index;
}

bool Container::contains(const DisplayObject& object) const {
    return &object == this || (object._parent && contains(*object._parent));
}

void Container::setClipRect(const Rect& rect) {
    if (std::exchange(_clipRect, rect) != rect) requestRepaint();
}

void Container::clearClipRect() {
    if (std::exchange(_clipRect, std::nullopt)) requestRepaint();
}

Rect Container::boundsUnder(const Matrix& matrix) const {
    if (_children.empty()) return matrix.map(Rect{});
    std::optional<Rect> all;
    for (const auto& child : _children) {
        const Rect part = child->boundsUnder(matrix * child->transform());
        all = all ? united(*all, part) : part;
    }
    return _clipRect ? intersected(*all, matrix.map(*_clipRect)) : *all;
}

DisplayObject* Container::hitTest(Point local) {
    if (!visible() || !touchable() || (_clipRect && !_clipRect->contains(local))) return nullptr;
    for (int index = numChildren() - 1; index >= 0; --index) {
        const auto child = childAt(index);
        const auto toChild = child ? child->transform().inverted() : std::nullopt;
        if (!toChild) continue;
        if (DisplayObject* hit = child->hitTest(toChild->map(local))) return hit;
    }
    return nullptr;
}

void Container::paint(Painter& painter) {
    const Painter::Scope scope(painter);
    if (_clipRect && !painter.clip(*_clipRect)) return;
    for (const auto& child : _children) child->render(painter);
}

void Container::watch(DisplayObject& object, bool watching) {
    object._parent = watching ? this : nullptr;
}

void Container::assignStage(Stage* stage) {
    DisplayObject::assignStage(stage);
    for (const auto& child : _children) child->assignStage(stage);
}

void Container::announceStage() {
    DisplayObject::announceStage();
    for (const auto& child : std::vector(_children)) child->announceStage();
}

}  // namespace platform
