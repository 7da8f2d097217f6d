#include "platform/display/DisplayObject.h"

#include <cmath>

#include "platform/display/Container.h"
#include "platform/display/render/FilterEffect.h"
#include "platform/display/render/Painter.h"

namespace platform {

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

void DisplayObject::dispose() {
    const auto self = weak_from_this().lock();
    // A disposed container keeps its children, so that code which still runs in it finds them in place.
    if (_parent && !_parent->disposed()) removeFromParent();
    _disposed = true;
    addedToStage.removeAll();
    removedFromStage.removeAll();
    enterFrame.removeAll();
    touched.removeAll();
    if (namedEvents) {
        for (auto& [name, signal] : *namedEvents) signal.removeAll();
    }
    clearFilter();
}

void DisplayObject::setX(double x) {
    if (x == _position.x) return;
    _position.x = x;
    transformChanged();
}

void DisplayObject::setY(double y) {
    if (y == _position.y) return;
    _position.y = y;
    transformChanged();
}

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setScale(double x, double y) {
    if (_scale == Point{x, y}) return;
    _scale = {x, y};
    transformChanged();
}

void DisplayObject::setRotation(double radians) {
    if (radians == _rotation) return;
    _rotation = radians;
    transformChanged();
}

void DisplayObject::setPivot(double x, double y) {
    if (_pivot == Point{x, y}) return;
    _pivot = {x, y};
    transformChanged();
}

void DisplayObject::alignPivot(Align horizontal, VAlign vertical) {
    const Rect area = localBounds();
    setPivot(area.x + area.width * alignedShare(horizontal), area.y + area.height * alignedShare(vertical));
}

double DisplayObject::width() const {
    return bounds().width;
}

double DisplayObject::height() const {
    return bounds().height;
}

void DisplayObject::setWidth(double width) {
    const double natural = localBounds().width;
    if (natural > 0) setScaleX((_scale.x < 0 ? -width : width) / natural);
}

void DisplayObject::setHeight(double height) {
    const double natural = localBounds().height;
    if (natural > 0) setScaleY((_scale.y < 0 ? -height : height) / natural);
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

void DisplayObject::setAlpha(double alpha) {
    alpha = alpha > 0 ? std::min(alpha, 1.0) : 0;
    if (alpha == _alpha) return;
    _alpha = alpha;
    repaintParent();
}

void DisplayObject::setVisible(bool visible) {
    if (visible == _visible) return;
    _visible = visible;
    if (_parent) _parent->requestRepaint();
}

void DisplayObject::setBlending(bool blending) {
    if (std::exchange(_blending, blending) != blending) repaintParent();
}

const Filter* DisplayObject::filter() const {
    return filterEffect ? &filterEffect->filter() : nullptr;
}

void DisplayObject::setFilter(const Filter& filter) {
    if (filterEffect && filterEffect->filter() == filter) return;
    filterEffect = std::make_unique<FilterEffect>(filter);
    repaintParent();
}

void DisplayObject::clearFilter() {
    if (!filterEffect) return;
    filterEffect.reset();
    repaintParent();
}

void DisplayObject::removeFromParent(bool dispose) {
    const auto self = weak_from_this().lock();
    if (_parent && self) _parent->removeChild(shared(this));
    if (dispose) this->dispose();
}

bool DisplayObject::showing() const {
    for (const DisplayObject* object = this; object; object = object->_parent) {
        if (!object->_visible) return false;
    }
    return _stage;
}

const Matrix& DisplayObject::transform() const {
    if (!transformIsStale) return _transform;
    transformIsStale = false;
    if (_rotation == 0) {
        _transform = {_scale.x, 0, 0, _scale.y};
    } else {
        const double cos = std::cos(_rotation);
        const double sin = std::sin(_rotation);
        _transform = {_scale.x * cos, _scale.x * sin, -_scale.y * sin, _scale.y * cos};
    }
    const Point offset = _position - _transform.map(_pivot);
    _transform.tx = offset.x;
    _transform.ty = offset.y;
    return _transform;
}

Matrix DisplayObject::globalTransform() const {
    return _parent ? _parent->globalTransform() * transform() : transform();
}

Point DisplayObject::localToGlobal(Point local) const {
    return globalTransform().map(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    const auto inverse = globalTransform().inverted();
    return inverse ? inverse->map(global) : _pivot;
}

DisplayObject* DisplayObject::hitTest(Point local) {
    return _visible && _touchable && localBounds().contains(local) ? this : nullptr;
}

bool DisplayObject::scrollByWheel(double) {
    return false;
}

Signal<>& DisplayObject::event(const std::string& name) {
    if (!namedEvents) namedEvents = std::make_unique<std::map<std::string, Signal<>>>();
    return (*namedEvents)[name];
}

void DisplayObject::dispatchEvent(const std::string& name) {
    if (!namedEvents) return;
    const auto self = weak_from_this().lock();
    if (const auto found = namedEvents->find(name); found != namedEvents->end()) found->second.dispatch();
}

void DisplayObject::render(Painter& painter) {
    if (!_visible || _alpha == 0 || _scale.x == 0 || _scale.y == 0) return;
    const Painter::Scope scope(painter);
    painter.enter(transform(), _alpha, _blending);
    if (filterEffect) filterEffect->apply(painter, _needsRepaint, [this](Painter& into) { paint(into); });
    paint(painter);
    _needsRepaint = false;
}

// An object that is already marked has either told its parents, or is not being drawn.
void DisplayObject::requestRepaint() {
    if (_needsRepaint) return;
    _needsRepaint = true;
    if (_alpha > 0) repaintParent();
}

void DisplayObject::repaintParent() {
    if (_parent && _visible) _parent->requestRepaint();
}

void DisplayObject::transformChanged() {
    transformIsStale = true;
    if (_alpha > 0) repaintParent();
}

// Listeners may move the object again. Comparing with what was last announced keeps the two signals alternating.
void DisplayObject::announceStage() {
    const bool onStage = _stage;
    if (std::exchange(announcedOnStage, onStage) == onStage) return;
    if (onStage) {
        joinedStage();
        if (announcedOnStage) addedToStage.dispatch();
    } else {
        removedFromStage.dispatch();
    }
}

}  // namespace platform
