/*
 * Turns a collectible into a postcard and a message, then leaves the rest to an animation on the
 * stage. That animation takes the picture itself, halfway through, and hands it with the text to
 * the share sheet before it removes itself.
 */
#include "ui/utils/NativeSharingManager.h"

#include "nativeExtensions/Share.h"
#include "platform/core/Settings.h"
#include "platform/core/Text.h"
#include "ui/utils/Screenshot.h"
#include "ui/utils/ScreenshotBuilder.h"
#include "ui/utils/Views.h"

namespace ui {
namespace {

// The framed postcard swings in over a dimmed stage, is photographed, and drops out as the share sheet opens.
class ShareAnimation : public Container {
public:
    ShareAnimation(Ptr<Control> postcard, std::string text)
        : postcard(std::move(postcard)), shareObject{std::move(text)} {}

    void init() override {
        Tween::to(addChild(makeDimmer(0)), 0.3, {prop::alpha(0.7)}).ease(Ease::QuartOut);

        const auto framed = addFramedPostcard();
        // Starts beyond the right edge. The height set here holds until the drop, as the swing
        // changes only x and rotation.
        framed->setPosition(sW() + byCs(100), roundHalfUp((sH() - postcard->height()) / 2) - byCs(150));
        framed->setRotation(0.8);
        // The picture is taken when the postcard has come to rest upright, and it leaves out the
        // frame.
        Tween::to(framed, 1, {prop::rotation(0), prop::x(roundHalfUp((sW() - postcard->width()) / 2))})
            .ease(Ease::QuartOut)
            .onComplete(this, [this] { picture = Screenshot::takeScreenshot(*postcard); });
        // The delay equals the length of the swing, so the fall begins only after it.
        Tween::to(framed, 1, {prop::y(sH())}).delay(1).ease(Ease::QuartIn).onComplete(this, &ShareAnimation::openSheet);
    }

private:
    Ptr<Container> addFramedPostcard() {
        const double border = byCs(4);
        auto framed = add<Container>();
        // The negative offset keeps the postcard at the container's origin, so centring can use
        // the postcard's own size.
        framed->add<Quad>(postcard->width() + 2 * border, postcard->height() + 2 * border)
            ->setPosition(-border, -border);
        framed->addChild(postcard);
        return framed;
    }

    void openSheet() {
        auto& sheet = nativeExtensions::Share::instance();
        if (sheet.isSupported()) sheet.showShare(shareObject, picture);
        // Last, since the sheet is given members of this object.
        removeFromParent(true);
    }

    Ptr<Control> postcard;
    nativeExtensions::ShareObject shareObject;
    Bitmap picture;
};

void share(Ptr<Control> postcard, const std::string& textKey, const Collectible& model) {
    // Replaces only the first placeholder: "Look, #name#!" with the name Rose becomes "Look,
    // Rose!".
    const auto message = text::replaceFirst(L(textKey), "#name#", model.name);
    Stage::current().add<ShareAnimation>(std::move(postcard), message + " " + NativeSharingManager::SHARED_URL());
}

}  // namespace

void NativeSharingManager::shareFamily(const Ptr<Collectible>& model) {
    if (!model) return;
    const auto* textKey = model->isFamilyComplete() ? "share_family_complete" : "share_family";
    share(ScreenshotBuilder::getFamilyScreenshot(model), textKey, *model);
}

void NativeSharingManager::shareItem(const Ptr<Collectible>& model) {
    if (model) share(ScreenshotBuilder::getItemScreenshot(model), "share_item", *model);
}

std::string NativeSharingManager::SHARED_URL() {
    return settings().landingPage + "/play/";
}

}  // namespace ui
