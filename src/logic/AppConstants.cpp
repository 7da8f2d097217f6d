/*
 * Derives the game's environment from an embedded marker file and, from that, the client type, the
 * tracking switches and the Facebook app ID. URLs and store IDs are put together from the settings
 * at each call. The screen tips are likewise built at each call, with texts looked up by key.
 */
#include "logic/AppConstants.h"

#include "logic/assets/Embeds.h"
#include "logic/managers/app/LocalizationManager.h"
#include "platform/core/Files.h"
#include "platform/core/Settings.h"
#include "platform/core/Text.h"

namespace logic {

namespace {

constexpr auto TEST = "test";
constexpr auto STAGE = "stage";
constexpr auto PROD = "prod";

constexpr uint32_t COLLECTION_TIP = 0xEFA712;
constexpr uint32_t GIFT_SHOP_TIP = 0x00C2FF;
constexpr uint32_t UPGRADES_TIP = 0x50DCB5;

}  // namespace

std::string AppConstants::ENVIRONMENT() {
    // The marker is read once, on the first call, and the answer holds for the rest of the run. A
    // missing file counts as an empty marker and gives "test".
    static const std::string environment = environmentOfMarker(files::readEmbedded(Embeds::Env).value_or(""));
    return environment;
}

std::string AppConstants::environmentOfMarker(std::string_view marker) {
    // The order decides when a marker holds several words: "dev-prod" gives "test", because "dev"
    // is looked for first. A marker with none of the three words also falls back to "test".
    if (text::contains(marker, "dev")) return TEST;
    if (text::contains(marker, "inhouse")) return STAGE;
    return text::contains(marker, "prod") ? PROD : TEST;
}

std::string AppConstants::CLIENT_TYPE() {
    if (ENVIRONMENT() == TEST) return "free_test";
    return ENVIRONMENT() == STAGE ? "free_inhouse" : "free_prod";
}

bool AppConstants::TRACKING_ENABLED() {
    // Stage and prod both track; LOG_TRACKING_ENABLED() is the exact opposite, so one of the two
    // is on in each environment.
    return ENVIRONMENT() != TEST;
}

bool AppConstants::LOG_TRACKING_ENABLED() {
    return ENVIRONMENT() == TEST;
}

std::string AppConstants::CONFIG_JSON_URL() {
    // With the data version 13 the path after the host is "/v13/config.json".
    return settings().assetHost + "/v" + CONFIG_DATA_VERSION + "/config.json";
}

std::string AppConstants::GOOGLE_CLOUD_STORAGE_ASSETS_ROOT_SD() {
    return settings().assetHost + "/images/collectibles_SD/";
}

std::string AppConstants::GOOGLE_CLOUD_STORAGE_ASSETS_ROOT_HD() {
    return settings().assetHost + "/images/collectibles_HD/";
}

std::string AppConstants::TERMS_URL() {
    return settings().website + "/terms-of-use/";
}

std::string AppConstants::PRIVACY_URL() {
    return settings().website + "/privacy-policy/";
}

std::string AppConstants::FACEBOOK_APP_ID() {
    // Stage shares the app ID of prod; only "test" has its own.
    return ENVIRONMENT() == TEST ? settings().facebookAppIdTest : settings().facebookAppId;
}

std::string AppConstants::GOOGLE_PLAY_ACCOUNT() {
    return settings().pushSenderId;
}

std::string AppConstants::ITUNES_APP_ID() {
    return settings().appStoreId;
}

std::string AppConstants::ANDROID_APP_ID() {
    return settings().androidPackageId;
}

// The list is not cached, so the texts are looked up anew on each call. An entry that leaves out
// its last fields takes the defaults of ScreenTipData, as the chat button's does.
std::vector<ScreenTipData> AppConstants::SCREEN_TIPS() {
    return {
        {"coll_gifts", L("tips_gifts_1"), L("tips_gifts_2"), COLLECTION_TIP},
        {"coll_challenges", L("tips_challenges_1"), L("tips_challenges_2"), COLLECTION_TIP},
        {"coll_wonders", L("tips_wonders_1"), L("tips_wonders_2"), COLLECTION_TIP},
        {"coll_wonders_interstitial", L("tips_wonders_interstial_1"), L("tips_wonders_interstial_2"), COLLECTION_TIP,
         true},
        {"gift_gifts", L("tips_gifts_send_1"), L("tips_gifts_send_2"), GIFT_SHOP_TIP},
        {"gift_challenges", L("tips_challenges_send_1"), L("tips_challenges_send_2"), GIFT_SHOP_TIP},
        {"upgrade_ff", L("tips_iap_1a"), L("tips_iap_1b"), UPGRADES_TIP},
        {"upgrade_al", L("tips_iap_2a"), L("tips_iap_2b"), UPGRADES_TIP},
        {"upgrade_wp", L("tips_iap_3a"), L("tips_iap_3b"), UPGRADES_TIP},
        {"chat_btn", L("tips_chat")},
    };
}

// Builds the whole list for each search and returns a copy of the match, or nothing for an unknown
// ID.
std::optional<ScreenTipData> AppConstants::screenTip(std::string_view id) {
    for (const auto& tip : SCREEN_TIPS()) {
        if (tip.id == id) return tip;
    }
    return std::nullopt;
}

}  // namespace logic
