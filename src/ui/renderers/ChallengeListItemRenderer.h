#pragma once

#include "ui/renderers/GiftListItemRenderer.h"

namespace ui {

// The shop's row of a challenge, which tells how hard it is to catch.
class ChallengeListItemRenderer : public GiftListItemRenderer {
protected:
    std::string receiverLine() const override;
};

}  // namespace ui
