#pragma once

#include "ui/renderers/RuledRowRenderer.h"

namespace logic {
class GiftModel;
}

namespace ui {

class CollectibleAsset;

// A row of the gift shop: a gift, what it earns and what it costs. It greys out while the player's level or luck is
// too low, and only the latter leaves it touchable.
class GiftListItemRenderer : public RuledRowRenderer {
public:
    static constexpr int HEIGHT = 180;  // Design pixels.
    static constexpr int ICON_MAX_SIZE = 100;
    static constexpr std::string_view INVALIDATION_FLAG_ENABLED_STATE = "luckStateInvalid";

    GiftListItemRenderer();
    void init() override;
    void dispose() override;
    void setData(const ListItem& item) override;

    bool isLockedByLevel() const { return isLockedByLevelState; }
    bool isLockedByLuck() const { return isLockedByLuckState; }
    // Null unless the row invites a new player to choose a first gift.
    const Ptr<Image>& helpPointer() const { return _helpPointer; }

protected:
    void draw() override;
    void commitData() override;
    void layout() override;

    // The markup of the lowest line, which tells what the gift means to its receiver.
    virtual std::string receiverLine() const = 0;
    // Such a line: a grey caption, then a value in colour.
    static std::string captioned(const std::string& captionKey, const std::string& value, uint32_t color);
    // "+1.2 million" and the unit.
    static std::string gain(double amount, const std::string& unitKey);

private:
    void followProfile();
    void leaveProfile();
    void leaveGift();
    void recomputeLocks();
    void showLocks();
    void layOutCost();
    void refreshHelpPointer();

    Ptr<GiftModel> giftModel;
    bool isLockedByLevelState = false;
    bool isLockedByLuckState = false;

    Ptr<Container> details = content->add<Container>();
    Ptr<Label> nameField = details->addChild(makeLabel("", Fonts::KLINIC, 34, 0x434343));
    Ptr<Label> senderField = details->addChild(makeLabel("", Fonts::AVENIR_ROMAN, 24, Colors::GREY_LIGHT));
    Ptr<Label> receiverField = details->addChild(makeLabel("", Fonts::AVENIR_ROMAN, 24, Colors::GREY_LIGHT));
    Ptr<Container> cost = details->add<Container>();
    Ptr<Image> costIcon = cost->addChild(Assets::getImage("gifts_luck_icon"));
    Ptr<Label> costNumber = cost->addChild(makeLabel("", Fonts::AVENIR_HEAVY, 32, 0x434343));
    Ptr<Label> costScale = cost->addChild(makeLabel("", Fonts::AVENIR_ROMAN, 20, 0xADADAD));
    Ptr<Label> lockedField = content->addChild(makeLabel("", Fonts::AVENIR_MEDIUM, 28, 0xADADAD));
    Ptr<CollectibleAsset> picture;
    Ptr<Image> _helpPointer;
};

}  // namespace ui
