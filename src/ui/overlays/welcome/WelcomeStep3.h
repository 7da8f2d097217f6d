#pragma once

#include "ui/overlays/welcome/WelcomeStep.h"

namespace ui {

class WelcomeStep3Animation;

// The principle of the game: luck buys gifts for friends, and their gifts bring more luck.
class WelcomeStep3 : public WelcomeStep {
protected:
    void initialize() override;

private:
    void close();

    Ptr<Label> headline;
    Ptr<Label> body;
    Ptr<WelcomeButton> button;
    Ptr<WelcomeStep3Animation> animation;
};

}  // namespace ui
