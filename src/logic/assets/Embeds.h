/*
 * Gives the embedded-file readers one place for their paths, so that a moved data file needs a
 * change only here.
 */
#pragma once

namespace logic {

// The data files shipped with the app, named from the application folder.
struct Embeds {
    static constexpr auto ConfettisConfig = "data/particles/confetti.xml";
    static constexpr auto RainConfig = "data/particles/rain.xml";
    // Used in every environment but "test".
    static constexpr auto FacebookObjectIds_prod = "data/facebook_object_ids_prod.json";
    static constexpr auto FacebookObjectIds_test = "data/facebook_object_ids_test.json";
    // The last resort when neither the remote nor the stored configuration is usable.
    static constexpr auto Config = "data/config.json";
    static constexpr auto StoreJSON = "data/upgrades.json";
    static constexpr auto BotsJSON = "data/bots.json";
    static constexpr auto GoalsJSON = "data/goals.json";
    static constexpr auto Env = "data/env.txt";
    static constexpr auto ZindyKivStrings = "data/strings.json";
};

}  // namespace logic
