#pragma once

#include "ui/utils/Views.h"

namespace logic {
class FriendModel;
class GiftModel;
}  // namespace logic

namespace ui {

class CollectibleAsset;

// Lies behind the home screen's profile block while a gift is sent. It shows the friend opposite the player and awaits
// the outcome: the gift travels over and its points fly back, or the friend just leaves again. Then it removes itself.
// Its owner sizes it before adding it.
class GiftSendingAnimation : public Control {
public:
    GiftSendingAnimation(Ptr<GiftModel> gift, Ptr<FriendModel> recipient);
    void init() override;
    void dispose() override;

protected:
    void initialize() override;

private:
    void stopListening();
    void onSuccess();
    void onFailure();

    void playJourney();
    void flyCard();
    void glideName();
    void dropStar();
    void onArrival();
    Tween dismissFriend(double delay);
    template <class T>
    Ptr<T> addAboveVeil(Ptr<T> part) {
        return addChildAt(std::move(part), 1);
    }

    Ptr<GiftModel> gift;
    Ptr<FriendModel> recipient;

    // The player's picture, as large as the friend's, stands at the left end of the band.
    double bandLeft = 0;
    double pictureSide = 0;
    Ptr<Quad> veil;
    Ptr<Label> nameField;
    Ptr<Container> friendHolder;
    Ptr<CollectibleAsset> giftPicture;
    Ptr<Container> card;
};

}  // namespace ui
