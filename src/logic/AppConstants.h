#pragma once

#include <optional>
#include <string>
#include <vector>

#include "logic/Prelude.h"
#include "platform/core/Clock.h"

namespace logic {

// A dismissible hint above a screen's list, with its texts in the current locale.
struct ScreenTipData {
    std::string id;
    std::string text1;
    std::string text2;  // Empty for the chat button's tip, which has one text and no colour.
    uint32_t color = 0;
    bool isWondersInterstitial = false;
};

// The game-wide values. Those that come from the build's environment, the settings or the locale are functions.
class AppConstants {
public:
    // "test", "stage" or "prod".
    static std::string ENVIRONMENT();
    static std::string environmentOfMarker(std::string_view marker);
    static std::string CLIENT_TYPE();
    static bool TRACKING_ENABLED();
    static bool LOG_TRACKING_ENABLED();

    static constexpr auto CONFIG_DATA_VERSION = "13";
    static std::string CONFIG_JSON_URL();
    static std::string GOOGLE_CLOUD_STORAGE_ASSETS_ROOT_SD();
    static std::string GOOGLE_CLOUD_STORAGE_ASSETS_ROOT_HD();
    static std::string TERMS_URL();
    static std::string PRIVACY_URL();
    static std::string FACEBOOK_APP_ID();
    static std::string GOOGLE_PLAY_ACCOUNT();
    static std::string ITUNES_APP_ID();
    static std::string ANDROID_APP_ID();

    static constexpr std::chrono::seconds FACEBOOK_REQ_INTERVAL{15};
    static constexpr std::chrono::seconds FACEBOOK_FRIENDS_GET_INTERVAL{600};
    static constexpr std::chrono::seconds KIV_FRIENDS_GET_INTERVAL{60};
    static constexpr std::chrono::seconds AUTO_SAVE_INTERVAL{30};
    static constexpr std::chrono::seconds DAILY_BOOST_INTERVAL{1};

    static constexpr int PHOENIXES_MAX = 7;

    static constexpr int DAILY_BOOST_LEVEL_MIN = 10;
    static constexpr int64_t DAILY_BOOST_RESET_MS = 28'800'000;  // After local midnight: 08:00.
    static constexpr int DAILY_BOOST_MAX_FRIENDS = 10;
    static constexpr double DAILY_BOOST_MULTIPLIER_PER_FRIEND = 0.025;

    static constexpr int64_t SCHEDULED_WONDER_TIME_MS = 43'200'000;  // After local midnight: noon.
    static constexpr int SCHEDULED_WONDER_DURATION_SECONDS = 86'400;
    static constexpr int WONDERS_INTERSTITIAL_DELAY = 604'800;  // Seconds.

    static constexpr double REWARD_FAMILY_COMPLETE = 0.05;
    static constexpr int RATE_POPUP_LEVEL_MIN = 5;
    static constexpr int LOCAL_TEXTURES_IN_GPU_MAX = 30;
    static constexpr int RECTRACTABLE_SCREEN_PADDING = 248;  // Design pixels.

    static std::vector<ScreenTipData> SCREEN_TIPS();
    static std::optional<ScreenTipData> screenTip(std::string_view id);
};

}  // namespace logic
