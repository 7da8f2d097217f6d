#pragma once

#include <deque>

#include "ui/utils/Vibration.h"
#include "ui/utils/Views.h"

namespace ui {

// The heap of collectibles that springs up at the bottom of the screen to greet a new player. It starts at once.
class WelcomeStepAssets : public Container {
public:
    void init() override;

    // Bursts the pictures away, one by one, and then calls back.
    void close(Callback<> callback);

    // The heap has fully appeared.
    Signal<> complete;

private:
    void springUp(const Ptr<Image>& picture, double delay);

    Ptr<Container> heap = add<Container>();
    std::vector<Ptr<Image>> pictures;
    std::deque<Vibration> shakes;
};

}  // namespace ui
