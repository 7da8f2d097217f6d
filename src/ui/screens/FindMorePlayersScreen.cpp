/*
 * Stacks the smart match, a separator and the invitations in one scroller below the header. init()
 * sets their heights from top to bottom, so the two build calls must keep their order. draw() adds
 * what depends on the screen's size, and only when that is invalid.
 */
#include "ui/screens/FindMorePlayersScreen.h"

#include "logic/managers/tracking/PageValues.h"
#include "logic/managers/tracking/TrackingManager.h"
#include "ui/controls/Footer.h"
#include "ui/controls/HomeSuggestedFriendsView.h"
#include "ui/controls/SmartMatchButton.h"

namespace ui {

void FindMorePlayersScreen::init() {
    header->setTitle(L("more_player_button"));
    backLabel = L("my_friends_11");
    headerStrip->setY(-top());
    scroller->setHorizontalScrollPolicy(ScrollPolicy::Off);
    buildSmartMatchPart();
    buildInvitationPart();
}

void FindMorePlayersScreen::buildSmartMatchPart() {
    const auto title = smartMatchPart->addChild(makeLabel(L("smart_match"), Fonts::KLINIC, 40, Colors::GREY_DARK));
    const auto picture = smartMatchPart->addChild(Assets::getImage("smart_match_icon"));
    const auto button = smartMatchPart->add<SmartMatchButton>();
    title->setY(byCs(60));
    placeBelow(*picture, *title, byCs(45));
    placeBelow(*button, *picture, byCs(45));
    // Centred on the part's own origin, which draw() puts at the middle of the screen, so a new
    // width moves just the one container.
    for (const auto& part : smartMatchPart->children()) centerX(*part, 0);
}

void FindMorePlayersScreen::buildInvitationPart() {
    // Measures the smart match part, which must be filled by now.
    placeBelow(*separator, *smartMatchPart, byCs(150));
    suggestedFriends = scroller->content().add<HomeSuggestedFriendsView>();
    suggestedFriends->setY(separator->y());

    // Lets the last button scroll clear of the footer.
    const auto spacer = scroller->content().add<Quad>(1, 1);
    // Invisible rather than left out, as its place still counts towards the height that can be
    // scrolled.
    spacer->setAlpha(0);
    spacer->setY(separator->y() + byCs(HomeSuggestedFriendsView::HEIGHT + 200));
}

void FindMorePlayersScreen::added() {
    HeaderScreen::added();
    TrackingManager::trackPageView(PageValues::PAGE_FIND_MORE_FRIEND);
}

void FindMorePlayersScreen::draw() {
    HeaderScreen::draw();
    if (!sizeInvalid()) return;
    layOutBackground();
    scroller->setSize(width(), height() - top() - Footer::headerHeight());
    smartMatchPart->setX(roundHalfUp(width() / 2));
    separator->setWidth(width());
    suggestedFriends->setWidth(width());
}

void FindMorePlayersScreen::layOutBackground() {
    headerPicture->setScale(Assets::contentScale());
    // Only a picture that is too narrow is stretched. A wider one keeps its scale, and the strip's
    // clipping cuts it at both sides.
    if (headerPicture->width() < width()) headerPicture->setWidth(width());
    centerX(*headerPicture, width() / 2);
    headerStrip->setClipRect({0, 0, width(), top()});
    backdrop->setSize(width(), height() - top());
}

}  // namespace ui
