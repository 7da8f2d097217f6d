#pragma once

#include "ui/overlays/welcome/WelcomeStep.h"

namespace ui {

// The big button, in three rounds of taps: the first luck, luck as the currency, and the ring that brings a wonder.
class WelcomeStep2 : public WelcomeStep {
public:
    WelcomeStep2() : WelcomeStep(TRANSTION_TYPE_CUT) {}

protected:
    void initialize() override;

private:
    using Handler = void (WelcomeStep2::*)();

    // Ends a round. Taps count again, for the next one, after a pause in which to read.
    void startRound(Millis pause, Handler onTap);
    // Fades the headline and what goes with it, and goes on in an empty block.
    void clearBlock(Handler next);

    void introduceButton();
    void onFirstRoundTap();
    void introduceLuck();
    void onSecondRoundTap();
    void announceWonder();
    void onRingTap();
    void startWonder();
    void onWonderEnded();
    void offerToSpend();

    Ptr<Container> block = add<Container>();
    Ptr<Label> headline;
    Ptr<DisplayObject> companion;  // The line under the headline, or the icon above it.
    int tapCount = 0;
};

}  // namespace ui
