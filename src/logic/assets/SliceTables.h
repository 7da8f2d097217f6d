/*
 * Lists by picture name where a stretchable picture is divided, so that its ends or corners keep
 * their shape while the middle grows. The asset store looks names up here when it builds slices. A
 * new stretchable picture therefore needs a row in the table that fits how it stretches.
 */
#pragma once

#include "logic/Prelude.h"
#include "platform/core/Geometry.h"

namespace logic {

// How the stretchable pictures of the atlases are cut, in design pixels.

struct ThreeSlice {
    const char* name;
    // The length of the fixed part before the stretching one. What remains after both is the other
    // fixed end: 12 and 36 keep the first 12 pixels, stretch those from 12 to 48 and keep the
    // rest.
    double first;
    double second;  // The part that stretches.
    // When true, the cuts are measured from top to bottom instead of from left to right.
    bool vertical = false;
};

struct NineSlice {
    const char* name;
    // Position, then size: {55, 50, 10, 15} stretches from 55 to 65 across and from 50 to 65 down.
    // The four corners outside both spans keep their size.
    Rect center;
};

// The states of one button, such as "home_topBtn_left_off" and "home_topBtn_left_on", have equal
// cuts. Change them together, or the edges shift when the state changes.
inline constexpr ThreeSlice THREE_SLICES[] = {
    {"friend_searchbar_bg", 52, 30},
    {"friend_searchcancel_bg", 10, 30},
    {"home_topBtn_left_off", 27, 21},
    {"home_topBtn_left_on", 27, 21},
    {"home_topBtn_right_off", 27, 21},
    {"home_topBtn_right_on", 27, 21},
    {"suggestedButton", 12, 36},
    {"roundedCornersButton", 12, 36},
    {"home_egg_wait_off", 27, 21},
    {"home_egg_wait_on", 27, 21},
    {"home_egg_hatch_off", 27, 21},
    {"home_egg_hatch_on", 27, 21},
    {"gifts_topBtn_left_off", 27, 21},
    {"gifts_topBtn_left_on", 27, 21},
    {"gifts_topBtn_left_disabled", 27, 21},
    {"gifts_topBtn_right_off", 6, 23},
    {"gifts_topBtn_right_on", 6, 23},
    {"gifts_topBtn_right_disabled", 6, 23},
    {"coll_topBtn_left_off", 27, 21},
    {"coll_topBtn_left_on", 27, 21},
    {"coll_topBtn_middle_off", 3, 3},
    {"coll_topBtn_middle_on", 3, 3},
    {"coll_topBtn_right_off", 6, 23},
    {"coll_topBtn_right_on", 6, 23},
    {"colld_lps_bg", 16, 20},
    {"colld_lpsOff_bg", 16, 20},
    {"colld_badluck_bg", 16, 20},
    {"recap_points_bg", 10, 6},
    {"upgrades_topBtn_left_off", 27, 21},
    {"upgrades_topBtn_left_on", 27, 21},
    {"upgrades_topBtn_middle_off", 3, 3},
    {"upgrades_topBtn_middle_on", 3, 3},
    {"upgrades_topBtn_right_off", 6, 23},
    {"upgrades_topBtn_right_on", 6, 23},
    {"upgradeOverlayArrow", 10, 60},
    {"vertical-scroll-bar-thumb-skin", 5, 14, true},
    {"welcome_button_bgOff", 27, 21},
    {"wondersInterstitialButton", 20, 10},
};

// The "card_stroke" pictures with a number share one centre, the grey ones included, so they can
// replace each other in a frame of the same size.
inline constexpr NineSlice NINE_SLICES[] = {
    {"popup_panel", {18, 18, 4, 4}},          {"gift_luck_btn_bgOff", {10, 10, 17, 10}},
    {"coll_item_list_bgOff", {6, 6, 15, 14}}, {"coll_item_list_bgOn", {6, 6, 15, 14}},
    {"card_stroke_complete", {6, 6, 15, 14}}, {"tips_bg", {8, 8, 27, 14}},
    {"canvas_luck_bg", {12, 12, 21, 21}},     {"card_stroke1", {55, 50, 10, 15}},
    {"card_stroke2", {55, 50, 10, 15}},       {"card_stroke3", {55, 50, 10, 15}},
    {"card_stroke1_grey", {55, 50, 10, 15}},  {"card_stroke2_grey", {55, 50, 10, 15}},
    {"card_stroke3_grey", {55, 50, 10, 15}},
};

}  // namespace logic
