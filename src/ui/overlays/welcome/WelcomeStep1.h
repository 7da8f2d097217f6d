#pragma once

#include "ui/overlays/welcome/WelcomeStep.h"

namespace ui {

class WelcomeStepAssets;

// The welcome: a heap of collectibles, the game's name, and what it is about.
class WelcomeStep1 : public WelcomeStep {
protected:
    void initialize() override;

private:
    void showTexts();
    void wobbleTitle();
    void close();

    Ptr<WelcomeStepAssets> artwork;
    Ptr<Label> title;
    Ptr<Label> description;
    Ptr<WelcomeButton> button;
};

}  // namespace ui
