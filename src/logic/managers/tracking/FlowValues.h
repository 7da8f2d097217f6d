/*
 * Holds fixed texts for describing a transaction: the store, the direction of a flow, the
 * resource, and the id and name of an item. There is no state and no order of calls.
 */
#pragma once

namespace logic {

// The resources and item names in the flows of exchange transactions.
struct FlowValues {
    // With `auto` these constants are pointers to characters, so `==` between two of them compares
    // addresses. Compare them as strings instead.
    static constexpr auto STORE_NAME = "ZindyKiv";
    static constexpr auto FLOW_DIRECTION_IN = "in";
    static constexpr auto FLOW_DIRECTION_OUT = "out";

    static constexpr auto RESOURCE_LUCK = "luck";
    static constexpr auto RESOURCE_LPS = "lps";
    static constexpr auto RESOURCE_XP = "xp";
    static constexpr auto RESOURCE_CHALLENGES = "challenges";
    static constexpr auto RESOURCE_WONDERS = "wonders";
    static constexpr auto RESOURCE_LUCK_BUTTON_TAPS = "luck_button_taps";
    static constexpr auto RESOURCE_FRENZY_BUTTON_TAPS = "frenzy_button_taps";

    static constexpr auto SKU_ID_AUTO_LUCK = "auto_luck";
    // Repeats the text of the resource above, but fills a different role, so each can change
    // without the other.
    static constexpr auto SKU_ID_LUCK_BUTTON_TAPS = "luck_button_taps";
    static constexpr auto SKU_ID_FRENZY_BUTTON_TAPS = "frenzy_button_taps";
    static constexpr auto SKU_ID_FRENZY_BONUS = "frenzy_bonus";
    static constexpr auto SKU_ID_ALWAYS_ZINDY = "always_zindy";
    // The braces are part of the text, and nothing in this struct replaces them.
    static constexpr auto SKU_ID_PHOENIX = "PHX{n}";

    static constexpr auto SKU_NAME_AUTO_LUCK = "auto_luck";
    static constexpr auto SKU_NAME_LUCK_BUTTON_TAPS = "luck_button_taps";
    static constexpr auto SKU_NAME_FRENZY_BUTTON_TAPS = "frenzy_button_taps";
    static constexpr auto SKU_NAME_FRENZY_BONUS = "frenzy_bonus";
    static constexpr auto SKU_NAME_ALWAYS_ZINDY = "always_zindy";
    static constexpr auto SKU_NAME_PHOENIX_RESET = "phoenix_reset";
};

}  // namespace logic
