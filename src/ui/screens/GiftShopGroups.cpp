/*
 * Cuts a catalogue sorted by level into list groups in one pass, adding up row heights on the way
 * so that the distance to the recommended header comes out of the same loop. A new group opens
 * wherever the level differs from that of the gift before. The pass ends after the first gift
 * above the player's level, so the gifts must arrive in rising order.
 */
#include "ui/screens/GiftShopGroups.h"

#include "logic/models/FriendModel.h"
#include "logic/models/GiftModel.h"
#include "platform/core/Text.h"
#include "ui/renderers/GiftListItemRenderer.h"
#include "ui/renderers/GiftsListHeaderRenderer.h"

namespace ui {

namespace {

// `first` opens a group, and `next` follows it in the catalogue, if anything does.
bool isRecommended(const GiftModel& first, const GiftModel* next, int friendLevel, int playerLevel) {
    const auto nextIsAbove = [next](int level) { return next && next->levelMin > level; };
    // A friend ahead of the player is matched on the player's own level, because the list ends
    // just above it: with the friend at 8 and the player at 5, the group of level 5 qualifies.
    if (friendLevel > playerLevel && (first.levelMin == playerLevel || nextIsAbove(playerLevel))) return true;
    return first.levelMin == friendLevel || nextIsAbove(friendLevel);
}

std::string groupTitle(int level, bool locked) {
    const std::string number = std::to_string(level);
    return locked ? text::replaceFirst(L("gift_shop_from_level"), "#level#", number)
                  : L("home_friend_level") + " " + number;
}

}  // namespace

GiftShopGroups::GiftShopGroups(const std::vector<Ptr<GiftModel>>& gifts, int playerLevel,
                               const Ptr<FriendModel>& recipient) {
    double offset = 0;
    for (size_t index = 0; index < gifts.size(); ++index) {
        const GiftModel& gift = *gifts[index];
        const bool locked = gift.levelMin > playerLevel;

        if (index == 0 || gift.levelMin != gifts[index - 1]->levelMin) {
            const GiftModel* next = index + 1 < gifts.size() ? gifts[index + 1].get() : nullptr;
            const bool recommended =
                recipient && !recommendedOffset && isRecommended(gift, next, recipient->levelInt(), playerLevel);
            // Taken before this header's own height is added: two gifts in the first group put the
            // second header at one header and two rows.
            if (recommended) recommendedOffset = offset;
            const GiftGroupHeading heading{groupTitle(gift.levelMin, locked), recommended, recipient};
            groups.push_back({.header = ListItem::ofRecord(heading)});
            offset += byCs(GiftsListHeaderRenderer::HEIGHT);
        }

        groups.back().children.emplace_back(gifts[index]);
        offset += byCs(GiftListItemRenderer::HEIGHT);
        if (locked) break;
    }
}

}  // namespace ui
