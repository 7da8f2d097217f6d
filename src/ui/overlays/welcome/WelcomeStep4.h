#pragma once

#include "platform/core/Timer.h"
#include "ui/overlays/welcome/WelcomeStep.h"

namespace ui {

class WelcomeGiftBox;
class WelcomeItem;

// A gift for the bot, who gives one back, which then earns luck by itself. It is all for show: nothing is sent,
// received or saved.
class WelcomeStep4 : public WelcomeStep {
public:
    WelcomeStep4() : WelcomeStep(TRANSTION_TYPE_CUT) {}

protected:
    void initialize() override;

private:
    void buildList();
    void playEntrance();
    void sendGift();
    void flyIconToBot();
    void showBubble();
    void handOverBox();
    void openBox();
    void revealCard();
    void showLuckRate();
    void explainLuckRate();
    void flyLuckToCounter();

    Ptr<Container> content = add<Container>();
    Ptr<Image> bot;
    Ptr<Label> title;
    Ptr<Label> body;
    Ptr<Container> listWindow;
    Ptr<Container> rows;
    Ptr<WelcomeItem> firstRow;
    Ptr<Image> listFade;
    Ptr<DisplayObject> bubble;
    Ptr<WelcomeGiftBox> giftBox;
    Ptr<Button> boxButton;
    Ptr<DisplayObject> card;
    double price = 0;
    double boxRestY = 0;  // The middle of the stage, in the content's space.
    Timer luckTimer{1000ms};
};

}  // namespace ui
