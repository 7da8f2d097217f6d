#pragma once

#include "platform/controls/ScrollContainer.h"
#include "ui/screens/HeaderScreen.h"

namespace ui {

class HomeSuggestedFriendsView;

// The two ways to more players: a smart match with a stranger, and Facebook friends to invite.
class FindMorePlayersScreen : public HeaderScreen {
public:
    void init() override;

protected:
    void added() override;
    void draw() override;

private:
    void buildSmartMatchPart();
    void buildInvitationPart();
    void layOutBackground();

    Ptr<Container> headerStrip = content->add<Container>();
    Ptr<Image> headerPicture = headerStrip->addChild(Assets::getImage(Assets::backgroundName("collection_bg")));
    Ptr<Quad> backdrop = content->add<Quad>(1, 1, Colors::BACKDROP);
    Ptr<ScrollContainer> scroller = content->add<ScrollContainer>();
    Ptr<Container> smartMatchPart = scroller->content().add<Container>();
    Ptr<Quad> separator = scroller->content().add<Quad>(1, 1, 0xDDDDDD);
    Ptr<HomeSuggestedFriendsView> suggestedFriends;
};

}  // namespace ui
