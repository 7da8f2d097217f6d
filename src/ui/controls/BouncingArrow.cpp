#include "ui/controls/BouncingArrow.h"

#include <numbers>

namespace ui {

void BouncingArrow::init() {
    chevron->alignPivot(Align::Left, VAlign::Center);
    chevron->setRotation(std::numbers::pi / 2);
    chevron->setFilter(Filter::dropShadow(1, 0.785, Colors::BLACK, 0.25, 0.3));
    addedToStage.add(this, &BouncingArrow::animate);
}

void BouncingArrow::animate() {
    if (!visible() || !stage() || Tween::isTweening(*chevron)) return;
    chevron->setY(0);
    fadeIn(*chevron, 0.15).delay(0.15);
    fadeOut(*chevron, 0.15).delay(0.85);
    Tween::to(chevron, 1, {prop::y(byCs(12))}).onComplete(this, [this] {
        // The fade ends in the same instant, and must not count as a bounce under way.
        Tween::killAll(*chevron);
        animate();
    });
}

}  // namespace ui
