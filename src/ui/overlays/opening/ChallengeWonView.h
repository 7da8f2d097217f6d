#pragma once

#include "platform/display/Container.h"
#include "ui/Prelude.h"

namespace logic {
class ChallengeModel;
}  // namespace logic

namespace ui {

// A won challenge's card before sunbeams. It ends by itself. The opening does without it, to keep its pace.
class ChallengeWonView : public Container {
public:
    explicit ChallengeWonView(Ptr<ChallengeModel> challenge);
    void init() override;

    Signal<> end;

private:
    void showSunbeams();
    void showCard();

    const Ptr<ChallengeModel> challenge;
};

}  // namespace ui
