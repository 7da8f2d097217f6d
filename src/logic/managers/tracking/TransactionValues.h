/*
 * Holds the texts that describe an exchange transaction, in the order in which TrackingManager
 * fills them in: type and name, then the optional location and source. A type groups related
 * names, so a gift sent and a gift opened share one type. The texts are what the analytics
 * receive, so changing one splits its data from what was sent before.
 */
#pragma once

namespace logic {

// The types, names, locations and sources of exchange transactions.
struct TransactionValues {
    static constexpr auto TYPE_GIFT = "gift";
    static constexpr auto TYPE_CHALLENGE = "challenge";
    static constexpr auto TYPE_WONDER = "wonder";
    // Shared by the automatic luck and the luck button, which differ by name.
    static constexpr auto TYPE_LUCK_PRODUCTION = "luck_production";
    static constexpr auto TYPE_FRENZY_MODE = "frenzy_mode";
    static constexpr auto TYPE_LEVEL_UP = "level_up";
    static constexpr auto TYPE_PHOENIX = "phoenix";
    // Goes with the always_zindy award.
    static constexpr auto TYPE_UPGRADE_LUCK = "upgrade_luck";

    static constexpr auto NAME_GIFT_SENT = "gift_sent";
    static constexpr auto NAME_GIFT_OPENED = "gift_opened";
    // Gifts and challenges exchanged with the bot have their own names, chosen by comparing the
    // other player with the bot's model.
    static constexpr auto NAME_GIFT_SENT_BOT = "gift_sent_bot";
    static constexpr auto NAME_GIFT_OPENED_BOT = "gift_opened_bot";
    static constexpr auto NAME_CHALLENGE_SENT = "challenge_sent";
    static constexpr auto NAME_CHALLENGE_OPENED = "challenge_opened";
    static constexpr auto NAME_CHALLENGE_SENT_BOT = "challenge_sent_bot";
    static constexpr auto NAME_CHALLENGE_OPENED_BOT = "challenge_opened_bot";
    // A result has no separate name for the bot.
    static constexpr auto NAME_CHALLENGE_WON = "challenge_won";
    static constexpr auto NAME_CHALLENGE_LOST = "challenge_lost";
    // Displaying reports one wonder; winning reports the luck it paid.
    static constexpr auto NAME_WONDER_DISPLAYED = "wonder_displayed";
    static constexpr auto NAME_WONDER_WON = "wonder_won";
    static constexpr auto NAME_AUTO_LUCK = "auto_luck";
    static constexpr auto NAME_LUCK_BUTTON_CLICKS = "luck_button_clicks";
    // Same text as the type, but sent in a different field.
    static constexpr auto NAME_FRENZY_MODE = "frenzy_mode";
    static constexpr auto NAME_ALWAYS_ZINDY_AWARD = "always_zindy";
    static constexpr auto NAME_LEVEL_UP = "level_up";
    static constexpr auto NAME_CLAIM_PHOENIX = "claim_phoenix";

    // Most screens reach these through getLocationFromScreenId; gifts and challenges being sent
    // bring their own location.
    static constexpr auto LOCATION_DEBUG_SCREEN = "debug_screen";
    // The text differs from the constant's name: the welcome screen is reported as the tutorial.
    static constexpr auto LOCATION_WELCOME_SCREEN = "tutorial";
    static constexpr auto LOCATION_LOGIN = "login";
    static constexpr auto LOCATION_HOME = "home";
    static constexpr auto LOCATION_SMART_MATCH = "smart_match";
    static constexpr auto LOCATION_GIFT_SHOP = "gift_shop";
    static constexpr auto LOCATION_GIFT_SHOP_GIFTS = "gift_shop_gifts";
    static constexpr auto LOCATION_GIFT_SHOP_CHALLENGES = "gift_shop_challenges";
    static constexpr auto LOCATION_FRIENDS = "friends";
    static constexpr auto LOCATION_FRIENDS_ZINDY_FRIENDS = "friends_zindy_friends";
    static constexpr auto LOCATION_FRIENDS_NONZINDY_FRIENDS = "friends_non_zindy_friends";
    static constexpr auto LOCATION_COLLECTION = "collection";
    static constexpr auto LOCATION_COLLECTION_DETAILS = "collectionDetails";
    static constexpr auto LOCATION_UPGRADES = "upgrades";

    // What led to the transaction. The field may also hold a flow id, as it does for a level-up.
    static constexpr auto SOURCE_DEBUG_SCREEN = "debug_screen";
    static constexpr auto SOURCE_FRIEND = "friend";
    static constexpr auto SOURCE_GIFT = "gift";
    static constexpr auto SOURCE_INVITE = "invite";
    static constexpr auto SOURCE_SMART_MATCH = "smart_match";
    static constexpr auto SOURCE_WONDER_STANDARD = "wonder_standard";
    static constexpr auto SOURCE_WONDER_SCHEDULED = "wonder_scheduled";
    static constexpr auto SOURCE_WONDER_PACK = "wonder_pack";
    static constexpr auto SOURCE_LUCK_BUTTON = "luck_button";
    static constexpr auto SOURCE_FRENZY_BUTTON = "frenzy_button";
    static constexpr auto SOURCE_APP_LOAD = "app_load";
};

}  // namespace logic
