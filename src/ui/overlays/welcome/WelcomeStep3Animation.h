#pragma once

#include "ui/utils/Views.h"

namespace ui {

// Two players, one at each end of the control, who pass a gift back and forth. Its owner sets its width.
class WelcomeStep3Animation : public Control {
public:
    WelcomeStep3Animation();

    // Brings the players in, and begins the gift's trips.
    void start();
    void stop();

protected:
    void draw() override;

private:
    void sendGift();
    // Where the gift rests beside that player.
    double giftPosition(const Ptr<Image>& player) const;

    Ptr<Image> leftPlayer = addChild(makeCenteredImage("welcomePlayer1"));
    Ptr<Image> rightPlayer = addChild(makeCenteredImage("welcomePlayer2"));
    Ptr<Image> gift = addChild(makeCenteredImage("welcome_gift1"));
    Ptr<Image> giver = leftPlayer;
    Ptr<Image> receiver = rightPlayer;
    bool stopped = false;
};

}  // namespace ui
