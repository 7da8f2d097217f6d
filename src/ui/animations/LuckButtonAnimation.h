#pragma once

#include "platform/core/Tween.h"
#include "platform/display/Container.h"
#include "ui/Prelude.h"
#include "ui/utils/Colors.h"

namespace ui {

// The effect of gaining luck: a spray of particles, a wave, and the amount rising from the origin. Its starts may
// overlap. It takes no touches.
class LuckButtonAnimation : public Container {
public:
    explicit LuckButtonAnimation(uint32_t fieldColor = Colors::GREEN);

    // The callback gets `luck` when the amount has faded. A wonder's effect removes itself when its last particle
    // has gone; in the tutorial's, the amount ends by flying to the footer's luck counter.
    void start(double luck, Callback<double> addLuckCallBack = {}, bool isWonderAnimation = false,
               bool isTutorialAnimation = false);

    // Plays a wonder's effect over everything, at a point of the stage that is kept clear of the side edges.
    static void playOnStage(double luck, Point position);

    // Mixes two 32-bit colours channel by channel.
    static uint32_t interpolateColor(uint32_t fromColor, uint32_t toColor, double progress);

    // Scales the particles, the wave and the small texts. The cheers show only at 1.
    double effectsScale = 1;

private:
    // The two halves of a rising amount, which share their origin and move alike.
    struct Amount {
        Ptr<Container> text;
        Ptr<Container> icon;
        double width;
    };

    // Answers how long the particle lives.
    double addParticle();
    void addWave();
    Amount addAmount(double luck, bool large);
    void addCheer();

    uint32_t fieldColor;
    // Apart, so that all icons take one draw call and all texts another, however much the amounts overlap.
    Ptr<Container> amountIcons = add<Container>();
    Ptr<Container> amountTexts = add<Container>();
    Ptr<Container> particles = add<Container>();
    Tween removal;
};

}  // namespace ui
