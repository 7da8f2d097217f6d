#pragma once

#include <deque>

#include "ui/screens/AppScreen.h"

namespace ui {

class WelcomeFooter;
class WelcomeStep;

// The screen of the first-run tutorial. It plays the steps one after another over a footer of its own, offers to
// skip them, and marks the tutorial done after the last, the sign-in.
class WelcomeScreen : public AppScreen {
public:
    void init() override;

    // Goes straight to the sign-in.
    void skip();

    // For the steps, which take it when they are made.
    static inline Weak<WelcomeFooter> footer;

protected:
    void initialize() override;
    void draw() override;

private:
    void nextStep();
    void slideFrom(const Ptr<WelcomeStep>& previous);

    Ptr<Button> skipButton = make<Button>();
    Ptr<WelcomeFooter> ownFooter;
    std::deque<Ptr<WelcomeStep>> steps;
    Ptr<WelcomeStep> currentStep;
};

}  // namespace ui
