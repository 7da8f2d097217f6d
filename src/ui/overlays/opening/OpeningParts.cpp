/*
 * Builds the sender's heading from the top down, each part placed by the one before, and shortens
 * amounts for display.
 */
#include "ui/overlays/opening/OpeningParts.h"

#include "logic/models/FriendModel.h"
#include "logic/utils/StringUtil.h"
#include "platform/core/Text.h"
#include "ui/controls/CircleProfilePicture.h"
#include "ui/utils/Views.h"

namespace ui {

SenderViews addSender(Container& parent, const Ptr<FriendModel>& sender, double gap) {
    const auto picture = parent.add<CircleProfilePicture>(sender);
    centerX(*picture, sW() / 2);
    picture->setY(byCs(30));

    const auto name = parent.addChild(makeLabel(sender->firstname, Fonts::AVENIR_MEDIUM, 36));
    // Shrink first: centring and placing go by the label's final size, and a long name must keep
    // within the margins.
    shrinkToWidth(*name, sW() - byCs(40));
    centerX(*name, sW() / 2);
    placeBelow(*name, *picture, gap);
    return {picture, name};
}

std::string shortAmount(double amount) {
    return text::trim(StringUtil::getTruncatedNumberString(amount));
}

}  // namespace ui
