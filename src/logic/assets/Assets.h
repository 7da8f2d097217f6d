#pragma once

#include <optional>
#include <string>

#include "kivsdk/utils/func/Future.h"
#include "logic/Prelude.h"
#include "platform/controls/Label.h"
#include "platform/core/Files.h"
#include "platform/display/Image.h"
#include "platform/display/SliceImage.h"

namespace logic {

// What a download answers.
struct LoadedTexture {
    std::string name;
    Ptr<Texture> texture;
    bool cached = false;  // The store had it already.
};

// The one store of pictures: the atlases, the screen backgrounds, picture files and downloads, all by name.
//
// An atlas picture measures its design size times the content scale. Any other measures its own pixels, and whoever
// shows it scales it.
class Assets {
public:
    // Registers the fonts and loads what every screen needs. `onReady` follows in a later frame.
    static void init();
    // Adds the pictures that only the tutorial shows.
    static void loadWelcomeAtlas();

    // Screen pixels for each design pixel: 1 on a 640-pixel phone of 326 dpi, and on a 1536-pixel tablet of 264.
    static double contentScale();
    static double contentScaleFor(double shorterSide, double dpi);
    // The picture of "home_bg", "shop_bg", "collection_bg" or "upgrades_bg" that suits this device.
    static std::string backgroundName(const std::string& backgroundId);

    // Null when there is none. A file, if given, is tried first.
    static Ptr<Texture> getTexture(const std::string& name, const std::optional<Path>& localFile = {});
    static void addTexture(const std::string& name, Ptr<Texture> texture);
    // Null, and an error in the log, when there is none. To ask whether a picture exists, use `getTexture`.
    static Ptr<Image> getImage(const std::string& name);

    // A name that the slice tables lack is logged, and gives slices of the picture "blank".
    static Slices get3ScaleTexture(const std::string& name);
    static Slices get9ScaleTexture(const std::string& name);
    static Ptr<SliceImage> get3ScaleImage(const std::string& name);
    static Ptr<SliceImage> get9ScaleImage(const std::string& name);

    // From the first colour at the top to the second. A side of -1 is 100 pixels.
    static Ptr<Texture> getGradientTexture(uint32_t color1, uint32_t color2, int width = -1, int height = -1);
    static Ptr<Image> getLocalizedLpsIcon(bool small = false, uint32_t color = 0x50DCB5);
    static Ptr<Image> getLocalizedLuckIcon(bool small = false);

    // Makes labels of that style, and serves as a control's format. The size and the leading are in design pixels.
    static LabelFactory getLabelFactory(const std::string& font, double size, uint32_t color = 0xFFFFFF,
                                        Align align = Align::Center, double leading = -2);

    // Downloads a picture once, however many ask for it, and registers it under the name. With a cache key it is also
    // written to the file cacheKey + name. In the background the answer waits for the app's return.
    static Future<LoadedTexture> loadTextureFromURL(const std::string& name, const std::string& url,
                                                    const std::optional<std::string>& cacheKey = {});
    // Reads a compressed picture file. Null when it is missing or damaged, and while the app is in the background. Of
    // those read under the limit the store keeps the last 29; a view that shows an older one keeps it alive.
    static Ptr<Texture> getTextureFromLocal(const Path& file, bool useLocalTexturesInGpuMax = false);
    // A file of the application folder. An absolute path stays as it is.
    static Path getApplicationFile(const std::string& key);

    // The folder of the downloaded profile pictures, with its final "/".
    static std::string PROFILE_PICS_CACHE_KEY();
    // The name of a player's picture, in the store and in that folder. No id can lead it out of the folder.
    static std::string profilePictureName(const std::string& facebookId);
    // That picture if it was downloaded before, in this run or an earlier one; else null.
    static Ptr<Texture> getCachedProfilePicture(const std::string& facebookId);

    static constexpr auto VARIATIONS_ASSETS_ROOT = "assets/variations/";
    // The shipped file of a collectible's picture ("items/name"). No name can lead out of the variations' folder.
    static Path getVariationFile(const std::string& assetName);

    static inline Signal<> onReady;
};

}  // namespace logic
