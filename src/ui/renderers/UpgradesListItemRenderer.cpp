/*
 * Builds the row's views once in init() and refills them in commitData(), which a change of the
 * free copies or a ready game session sets off again. The button lies under the container, which
 * refuses touches so that taps reach it. commitData() stores the upgrade before it makes the icon
 * and the tag's text, since both read it from the field.
 */
#include "ui/renderers/UpgradesListItemRenderer.h"

#include "logic/managers/app/StartupManager.h"
#include "logic/managers/game/UpgradesManager.h"
#include "platform/core/Text.h"

namespace ui {
namespace {

constexpr double TEXTS_LEFT = 150;
constexpr uint32_t FAINT_TEXT = 0x8E8D90;

// The width of 335 is only a start: layout() gives both boxes the room to the left of the tag.
Ptr<TextField> makeTextBox(double top, double height, const TextFormat& format) {
    auto box = make<TextField>(byCs(335), byCs(height), "", format, AutoSize::ShrinkToFit);
    box->setPosition(byCs(TEXTS_LEFT), byCs(top));
    return box;
}

// The alwaysZindy icons spell out their duration.
Ptr<Texture> iconOf(const UpgradeModel& upgrade) {
    // With the icon "x" and the locale "fr", such an upgrade asks for "x_fr" and falls back to "x"
    // if there is no such texture.
    const auto localized = text::contains(upgrade.id, "zindy.")
                               ? Assets::getTexture(upgrade.iconId + "_" + LocalizationManager::localeID())
                               : nullptr;
    return localized ? localized : Assets::getTexture(upgrade.iconId);
}

}  // namespace

void UpgradesListItemRenderer::init() {
    setHeight(byCs(HEIGHT));
    bgButton = add<Button>(make<Quad>(1, 1, Colors::WHITE), make<Quad>(1, 1, 0xFAFAFA));
    // The upgrade is read at the tap, so a row that has been given another item buys the one it
    // now shows.
    bgButton->triggered.add(this, [this] { UpgradesManager::purchase(upgradeModel); });

    container = add<Container>();
    container->setTouchable(false);
    line = container->add<Quad>(1, 1, 0xE5E5E5);
    nameLabel = container->addChild(
        makeTextBox(29, 60, Assets::getLabelFactory(Fonts::AVENIR_MEDIUM, 32, 0x2D2D2D, Align::Left)));
    descriptionLabel = container->addChild(
        makeTextBox(73, 109, Assets::getLabelFactory(Fonts::AVENIR_MEDIUM, 24, FAINT_TEXT, Align::Left, -5)));
    descriptionLabel->setVerticalAlign(VAlign::Top);
    buildFreeTag();

    invalidateOn(UpgradesManager::freeUpgradesChange, Invalid::DATA);
    invalidateOn(StartupManager::gameSessionReady, Invalid::DATA);
}

void UpgradesListItemRenderer::buildFreeTag() {
    freeTag = container->add<Container>();
    freeBg = freeTag->addChild(Assets::getImage("upgrade_free_bg"));
    freeBg->setColor(0xEC4745);
    // Leaves 16 free at the left and none at the right, and 8 above and below.
    countLabel = freeTag->add<TextField>(freeBg->width() - byCs(16), freeBg->height() - byCs(16), "",
                                         Assets::getLabelFactory(Fonts::AVENIR_BLACK, 23, Colors::WHITE, Align::Left),
                                         AutoSize::ShrinkToFit);
    countLabel->setPosition(byCs(16), byCs(8));

    const auto ctaLabel = freeTag->addChild(makeLabel(L("claim_now"), Fonts::AVENIR_BLACK, 20, FAINT_TEXT));
    placeBelow(*ctaLabel, *freeBg, byCs(4));
    alignRight(*ctaLabel, freeBg->width() - byCs(10));
}

void UpgradesListItemRenderer::commitData() {
    const auto upgrade = data().as<UpgradeModel>();
    // Without an upgrade the row keeps what it last showed.
    if (!upgrade) return;
    upgradeModel = upgrade;
    nameLabel->setText(upgrade->name);
    descriptionLabel->setText(upgrade->description);
    showIcon();
    showFreeCopies();
}

void UpgradesListItemRenderer::showIcon() {
    // The old icon goes first, or each refresh would lay another image over it.
    container->removeChild(icon, true);
    icon = container->add<Image>(iconOf(*upgradeModel));
    icon->setX(byCs(upgradeModel->type == UpgradesManager::PACKS ? 42 : 35));
    centerY(*icon, height() / 2);
}

// By id: a logout rebuilds the catalogue, and the row keeps its entry.
void UpgradesListItemRenderer::showFreeCopies() {
    // Each entry with this id is one copy, so three entries read as 3 and none hides the tag.
    const auto copies = std::ranges::count(UpgradesManager::freeUpgrades, upgradeModel->id, &UpgradeModel::id);
    const bool plural = copies > 1 && text::contains(LocalizationManager::localeID(), "fr");
    freeTag->setVisible(copies > 0);
    countLabel->setText(std::to_string(copies) + " " + text::toUpper(L("free")) + (plural ? "S" : ""));
}

void UpgradesListItemRenderer::layout() {
    bgButton->setSize(width(), height());
    line->setWidth(width());
    line->setY(height() - 1);
    // The tag comes first because the texts end where it begins. At a scale of 1, a row 640 wide
    // with a tag of 160 puts the tag at 480 and leaves the texts 330. The room stays reserved
    // while the tag is hidden.
    freeTag->setPosition(width() - freeBg->width(), roundHalfUp((height() - freeBg->height()) / 2));
    nameLabel->setWidth(freeTag->x() - byCs(TEXTS_LEFT));
    descriptionLabel->setWidth(nameLabel->width());
}

}  // namespace ui
