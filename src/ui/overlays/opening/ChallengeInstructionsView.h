#pragma once

#include "platform/display/Container.h"
#include "ui/Prelude.h"

namespace logic {
class ChallengeModel;
class FriendModel;
}  // namespace logic

namespace ui {

// Introduces a run of challenges: who sent them, and how to catch the first. It ends by itself.
class ChallengeInstructionsView : public Container {
public:
    ChallengeInstructionsView(Ptr<ChallengeModel> challenge, Ptr<FriendModel> sender);
    void init() override;

    Signal<> end;

private:
    void showSender();
    void buildCard();
    void slideCard();

    const Ptr<ChallengeModel> challenge;
    const Ptr<FriendModel> sender;
    const Ptr<Container> card = add<Container>();
};

}  // namespace ui
