/*
 * Builds the whole celebration in the constructor, from back to front, and leaves only the tap to
 * init. Each text is placed below the child added before it, so the order of the calls is also the
 * layout.
 */
#include "ui/overlays/upgrades/UpgradeSuccessOverlay.h"

#include <numbers>

#include "logic/models/UpgradeModel.h"
#include "platform/core/Random.h"
#include "ui/graphics/Sunbeams.h"

namespace ui {
namespace {

constexpr int NUM_PARTICLES = 50;
// In screen pixels, whatever the content scale.
constexpr Point BURST_SIZE{800, 400};

void launchParticle(Container& layer) {
    const auto particle = layer.addChild(Assets::getImage("footer_luck_particle"));
    particle->setScale(randomUnit());
    const double seconds = randomBetween(1, 2);
    // A scale of 0 reaches a quarter of BURST_SIZE, 200 by 100, and a scale near 1 almost half,
    // 400 by 200.
    const Point reach = BURST_SIZE * ((particle->scale() + 1) / 4);  // The larger fly farther.
    Tween::to(particle, seconds,
              {prop::x(randomBetween(-reach.x, reach.x)), prop::y(randomBetween(-reach.y, reach.y)),
               prop::rotation(randomBetween(0, std::numbers::pi))})
        .ease(Ease::Linear);
    // The fade fills the last seventh of the flight: of 1.4 seconds, it starts at 1.2 and takes
    // 0.2.
    fadeOutAndRemove(*particle, seconds / 7).delay(seconds * 6 / 7);
}

}  // namespace

UpgradeSuccessOverlay::UpgradeSuccessOverlay(const UpgradeModel& upgrade, Ptr<DisplayObject> picture,
                                             const std::string& extraLine)
    : OverlayView(0x2D686D, 0x455588, 0.96) {
    const Point center{width() / 2, height() / 3};
    add<Sunbeams>()->setPosition(center);
    addBurst(center);
    centerOn(*addChild(std::move(picture)), center.x, center.y);
    addText(makeLabel(upgrade.name, Fonts::KLINIC_BOLD, 54), 600, 100);
    addText(makeLabel(upgrade.description, Fonts::AVENIR_MEDIUM, 28, 0xEEEEEE), 500, 30);
    if (!extraLine.empty()) addText(makeLabel(extraLine, Fonts::AVENIR_BLACK, 34, Colors::ORANGE), 500, 60);
    // Added last, so it lies over everything and catches taps anywhere.
    addChild(bgButton);
}

void UpgradeSuccessOverlay::init() {
    bgButton->triggered.add(this, &UpgradeSuccessOverlay::closeHandler);
}

void UpgradeSuccessOverlay::addBurst(Point center) {
    const auto layer = add<Container>();
    layer->setPosition(center);
    for (int i = 0; i < NUM_PARTICLES; ++i) launchParticle(*layer);
}

void UpgradeSuccessOverlay::addText(const Ptr<Label>& label, double labelWidth, double gap) {
    label->setWidth(byCs(labelWidth));
    // The label is not a child yet, so the last child is still the one above it.
    placeBelow(*label, *children().back(), byCs(gap));
    centerX(*addChild(label), width() / 2);
}

}  // namespace ui
