/*
 * Lowers a cloud with its rain from above the screen and lets a badge with the lost luck drop out
 * beneath it. When the rain's time is up all three fade together, and a timer set to the same
 * length dispatches `end`.
 */
#include "ui/overlays/opening/ChallengeLostView.h"

#include "logic/assets/Embeds.h"
#include "logic/models/ChallengeModel.h"
#include "logic/utils/StringUtil.h"
#include "platform/core/Files.h"
#include "ui/animations/ScaledParticleSystem.h"
#include "ui/overlays/opening/OpeningParts.h"
#include "ui/utils/Views.h"

namespace ui {

namespace {

constexpr double RAIN_TIME = 2.5;
constexpr double FADE_TIME = 0.3;

Ptr<ScaledParticleSystem> makeRain() {
    const auto rain = make<ScaledParticleSystem>(files::readEmbedded(Embeds::RainConfig).value_or(""),
                                                 Assets::getTexture("raindropParticle"));
    rain->setScaleY(-1);
    rain->start(RAIN_TIME);
    return rain;
}

}  // namespace

ChallengeLostView::ChallengeLostView(Ptr<ChallengeModel> challenge) : challenge(std::move(challenge)) {
    setTouchable(false);
}

void ChallengeLostView::init() {
    const auto rain = addChild(makeRain());
    const auto badge = addChild(makeBadge());
    // Added last, so the cloud covers the top of the rain and the badge as it passes.
    const auto cloud = addChild(Assets::getImage("challenge_lost_cloud"));
    centerX(*badge, sW() / 2);
    centerX(*cloud, sW() / 2);

    const double line = roundHalfUp(sH() / 6);
    // The rain starts 100 units above the cloud's lower edge. Both use the same time and easing,
    // so this offset holds all the way down.
    const double rainInset = cloud->height() - byCs(100);
    cloud->setY(-cloud->height());
    rain->setPosition(sW() / 2, cloud->y() + rainInset);
    Tween::to(cloud, 0.5, {prop::y(line)}).ease(Ease::BackOut);
    Tween::to(rain, 0.5, {prop::y(line + rainInset)}).ease(Ease::BackOut);

    const double drop = cloud->height() + byCs(100);
    badge->setY(line + drop);
    // The badge ends 100 units below the cloud. With a cloud 200 high and `line` at 150, `drop` is
    // 300 and the badge falls from -150 to 450, if a unit is one pixel.
    Tween::from(badge, 0.5, {prop::y(line - drop), prop::alpha(0)}).delay(0.2).ease(Ease::BackOut);

    for (const auto& part : children()) fadeOut(*part, FADE_TIME).delay(RAIN_TIME).ease(Ease::BackOut);
    // Fires at 2.5 + 0.3 = 2.8 seconds, when the fades are over.
    Tween::delayedCall(RAIN_TIME + FADE_TIME, this, [this] { end.dispatch(); });
}

Ptr<Container> ChallengeLostView::makeBadge() const {
    const auto badge = make<Container>();
    const auto background = badge->addChild(Assets::get3ScaleImage("colld_badluck_bg"));
    const auto text = "-" + StringUtil::getLuckString(challenge->rewardLuck());
    const auto label = badge->addChild(makeLabel(text, Fonts::AVENIR_MEDIUM, 28));
    label->setPosition(byCs(50), byCs(3));
    // The same 50 units that inset the label on the left are left free on its right: a label 80
    // wide gets a background of 180.
    background->setWidth(label->width() + 2 * byCs(50));
    return badge;
}

}  // namespace ui
