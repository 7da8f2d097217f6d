#pragma once

#include "platform/display/Container.h"
#include "ui/Prelude.h"

namespace logic {
class ChallengeModel;
}  // namespace logic

namespace ui {

// Follows a missed challenge: a rain cloud over the luck that was at stake. It ends by itself.
class ChallengeLostView : public Container {
public:
    explicit ChallengeLostView(Ptr<ChallengeModel> challenge);
    void init() override;

    Signal<> end;

private:
    Ptr<Container> makeBadge() const;

    const Ptr<ChallengeModel> challenge;
};

}  // namespace ui
