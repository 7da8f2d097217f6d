/*
 * Fills the lowest line of a gift row with the challenge's difficulty, in green.
 */
#include "ui/renderers/ChallengeListItemRenderer.h"

#include "logic/models/ChallengeModel.h"

namespace ui {

std::string ChallengeListItemRenderer::receiverLine() const {
    return captioned("gift_shop_14", std::to_string(data().as<ChallengeModel>()->difficulty), Colors::GREEN);
}

}  // namespace ui
