/*
 * Builds both postcards on one base, a clipped gradient with sunbeams at its centre. What is added
 * later lies on top, so the family's logo covers the fan, while a single card is added after its
 * logo.
 */
#include "ui/utils/ScreenshotBuilder.h"

#include <numbers>

#include "logic/managers/game/VariationsManager.h"
#include "logic/models/ItemPhoenixModel.h"
#include "ui/controls/GiftsOpeningRecapViewItem.h"
#include "ui/graphics/GradientBackground.h"
#include "ui/graphics/Sunbeams.h"

namespace ui {
namespace {

// Design pixels, unlike the width below.
constexpr double POSTCARD_HEIGHT = 400;
constexpr double MAX_FAMILY_WIDTH = 960;  // Screen pixels.
// About 99 degrees, shared out among the cards.
constexpr double FAN_SPAN = 0.55 * std::numbers::pi;
constexpr double FAN_SCALE = 0.6;
// Design pixels: from one card of the fan to the next, and how far the fan stands right of the place where its
// steps would be centred.
constexpr double FAN_STEP = 25;
constexpr double FAN_SHIFT = 44;

Ptr<Control> makePostcard(double width, double sunbeamsScale) {
    const double height = byCs(POSTCARD_HEIGHT);
    auto postcard = make<Control>();
    postcard->setSize(width, height);
    // Cuts off whatever reaches past the edges, such as rays or the outer cards.
    postcard->setClipRect({0, 0, width, height});
    postcard->add<GradientBackground>(0x2D686E, 0x2F375C, 1)->setSize(width, height);

    const auto sunbeams = postcard->add<Sunbeams>();
    sunbeams->setScale(sunbeamsScale);
    sunbeams->setAlpha(0.6);
    sunbeams->setPosition(width / 2, height / 2);
    return postcard;
}

Ptr<Image> addLogo(Control& postcard) {
    auto logo = postcard.addChild(Assets::getImage("zindykiv_logo"));
    centerX(*logo, postcard.width() / 2);
    alignBottom(*logo, postcard.height() - byCs(20));
    return logo;
}

// A phoenix is hatched, never received.
bool isMissing(const Collectible& member) {
    return dynamic_cast<const ItemPhoenixModel*>(&member) ? !member.hasBeenOwnedAtLeastOnce()
                                                          : member.receivedEver() == 0;
}

Ptr<Container> makeFan(const CollectibleList& family) {
    auto fan = make<Container>();
    double place = 0.5;
    for (const auto& member : family) {
        // Inserted at the bottom, so each card lies beneath the one before it.
        const auto holder = fan->addChildAt(make<Container>(), 0);
        const auto card = holder->add<GiftsOpeningRecapViewItem>(
            member, CardOptions{.isSocialImage = true, .greydOut = isMissing(*member), .showIfLocked = false});
        // Centres the card over the holder's origin, with its lower edge a quarter of its height
        // above. The holder's rotation therefore swings it around a point below the card.
        card->setPosition(-card->width() / 2, -1.25 * card->height());
        // Places run 0.5, 1.5 and so on, which keeps the fan symmetric: three cards stand at about
        // -33, 0 and 33 degrees.
        holder->setRotation(FAN_SPAN * (place / family.size() - 0.5));
        holder->setX(place * byCs(FAN_STEP));
        ++place;
    }
    fan->setScale(FAN_SCALE);
    return fan;
}

}  // namespace

Ptr<Control> ScreenshotBuilder::getFamilyScreenshot(const Ptr<Collectible>& model) {
    auto family = VariationsManager::getAllCollectibles(*model);
    // `makeFan` dereferences each member, and its angles depend on how many there are.
    std::erase(family, nullptr);

    auto postcard = makePostcard(std::min(sW() - byCs(40), MAX_FAMILY_WIDTH), 0.9);
    const auto fan = postcard->addChild(makeFan(family));
    // Four cards give 4.5 * 25 / 2 - 44 = 12.25, so the fan's origin lies that many design pixels
    // left of the middle.
    fan->setX(postcard->width() / 2 - byCs((family.size() + 0.5) * FAN_STEP / 2 - FAN_SHIFT));
    fan->setY(postcard->height() - fan->height() / 2 + byCs(GiftsOpeningRecapViewItem::HEIGHT) * FAN_SCALE - byCs(150));
    addLogo(*postcard);
    return postcard;
}

Ptr<Control> ScreenshotBuilder::getItemScreenshot(const Ptr<Collectible>& model) {
    auto postcard = makePostcard(byCs(300), 0.6);
    const auto logo = addLogo(*postcard);
    const auto card = postcard->add<GiftsOpeningRecapViewItem>(model, CardOptions{.isSocialImage = true});
    card->setScale(0.7);
    // Centres the card in the space above the logo, which must therefore be placed first.
    centerOn(*card, postcard->width() / 2, logo->y() / 2);
    return postcard;
}

}  // namespace ui
