/*
 * Holds the fixed texts for page analytics, in three groups that match the arguments of the page
 * tracking calls: the page, what was done on it, and the item it was done to. Each is a plain
 * character pointer, so compare by text and not with ==.
 */
#pragma once

namespace logic {

// The pages, actions and items that page events name.
struct PageValues {
    static constexpr auto PAGE_HOMEPAGE = "homepage";
    static constexpr auto PAGE_COLLECTION = "collection";
    static constexpr auto PAGE_GIFTS = "gifts";
    static constexpr auto PAGE_SETTINGS = "settings";
    static constexpr auto PAGE_SHOP_FAST_FORWARD = "shop fastforward";
    static constexpr auto PAGE_SHOP_ALWAYS_ZINDY = "shop alwayszindy";
    static constexpr auto PAGE_SHOP_WONDERS = "shop wonders";
    static constexpr auto PAGE_FIND_MORE_FRIEND = "find more friends";

    // Values for the pageItemAction argument of trackPageAction.
    static constexpr auto PAGE_ITEM_ACTION_CLICK = "click";
    static constexpr auto PAGE_ITEM_ACTION_SWIPE = "swipe";
    static constexpr auto PAGE_ITEM_ACTION_PLAY = "play";

    // Values for its optional pageItemRef argument.
    static constexpr auto PAGE_ITEM_REF_SHOP_BUTTON = "shop button";
    static constexpr auto PAGE_ITEM_REF_FACEBOOK_MESSAGE_BUTTON = "facebook message button";
    static constexpr auto PAGE_ITEM_REF_TEXT_MESSAGE_BUTTON = "text message button";
    static constexpr auto PAGE_ITEM_REF_SKIP_MESSAGE_BUTTON = "skip message button";
};

}  // namespace logic
