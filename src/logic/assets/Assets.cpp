#include "logic/assets/Assets.h"

#include <future>

#include "logic/AppConstants.h"
#include "logic/assets/CompressedPicture.h"
#include "logic/assets/Fonts.h"
#include "logic/assets/PictureDownload.h"
#include "logic/assets/SliceTables.h"
#include "logic/assets/TextureAtlasScaled.h"
#include "logic/managers/app/LocalizationManager.h"
#include "logic/managers/app/Logger.h"
#include "logic/managers/game/BackgroundManager.h"
#include "logic/utils/ByCs.h"
#include "logic/utils/DeviceUtils.h"
#include "platform/controls/DeviceMetrics.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Host.h"
#include "platform/core/Text.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/display/render/Surface.h"

namespace logic {

namespace {

// The two devices on which a design pixel is a screen pixel.
constexpr double PHONE_DPI = 326;
// About 1.96 inches for the phone, and about 5.82 for the tablet below.
constexpr double PHONE_INCHES = 640 / PHONE_DPI;
constexpr double TABLET_DPI = 264;
constexpr double TABLET_INCHES = 1536 / TABLET_DPI;

constexpr int DEFAULT_GRADIENT_SIDE = 100;

std::map<std::string, Ptr<Texture>> textures;
std::map<std::string, Ptr<TextureAtlas>> atlases;
std::map<std::string, Slices> scale3Textures;
std::map<std::string, Slices> scale9Textures;
// Names of the local pictures that count towards the limit, the oldest at the front.
std::deque<std::string> localTexturesNames;

// On phones and tablets, or before a stage exists, the device's screen is measured; elsewhere the
// stage is.
double shorterScreenSide() {
    if (DeviceUtils::isiOS() || DeviceUtils::isAndroid() || !Stage::exists()) {
        return std::min(host().device().screenWidth, host().device().screenHeight);
    }
    return std::min(Stage::current().width(), Stage::current().height());
}

// Decoding the large pictures is most of the start-up's work, so they are decoded side by side.
class ShippedPicture {
public:
    // The file is read here on the calling thread; only the decoding is handed to std::async.
    // Without a launch policy that may also be put off until take() asks for the result.
    explicit ShippedPicture(const std::string& file)
        : file(file), decoding(std::async(Bitmap::decode, files::readEmbedded(file).value_or(""))) {}

    std::optional<Bitmap> take() {
        // A std::future gives its result once, so take() may be called only once for each picture.
        auto picture = decoding.get();
        if (!picture) Logger::error("[Assets] Missing picture", file);
        return picture;
    }

private:
    std::string file;
    std::future<std::optional<Bitmap>> decoding;
};

// The GPU's copy of a sheet is enough while the file holds the same pixels. One that was shrunk keeps its own.
void backWithFile(const TextureAtlas& atlas, const std::string& file, int widthInFile) {
    const auto regions = atlas.names();
    if (regions.empty()) return;
    // The regions are taken to lie on one sheet, so the first one leads to the surface they share.
    Surface& sheet = *atlas.texture(regions.front())->surface();
    if (sheet.width() != widthInFile) return;
    // The file is decoded again when the surface asks for its pixels. If that fails, the surface
    // gets an empty bitmap.
    sheet.setSource([file] { return ShippedPicture(file).take().value_or(Bitmap()); });
}

void addAtlas(const std::string& name, const std::string& file, ShippedPicture sheet) {
    if (auto picture = sheet.take()) {
        const std::string description = files::readEmbedded(file + ".xml").value_or("");
        // The width has to be read before the bitmap is moved into the atlas. The atlas may shrink
        // the sheet, and backWithFile() compares the two widths.
        const int widthInFile = picture->width;
        atlases[name] = make<TextureAtlasScaled>(std::move(*picture), description, Assets::contentScale());
        backWithFile(*atlases[name], file + ".png", widthInFile);
    }
}

void loadBackgrounds() {
    for (const char* id : {"home_bg", "collection_bg", "shop_bg", "upgrades_bg"}) {
        const std::string name = Assets::backgroundName(id);
        // Each picture is taken right after it is created, so the backgrounds load one after
        // another. A missing one is logged and skipped.
        if (auto picture = ShippedPicture("assets/" + name + ".jpg").take()) {
            Assets::addTexture(name, Texture::fromBitmap(std::move(*picture)));
        }
    }
}

// Logs a missing picture and still returns null, so callers have to check.
Ptr<Texture> requiredTexture(const std::string& name) {
    auto texture = Assets::getTexture(name);
    if (!texture) Logger::error("[Assets] Missing picture", name);
    return texture;
}

void initScalableAssets() {
    const double scale = Assets::contentScale();
    for (const auto& [name, first, second, vertical] : THREE_SLICES) {
        const auto cut = vertical ? Slices::vertical : Slices::horizontal;
        // The tables hold cuts in design pixels, while the textures are already scaled. At a
        // content scale of 0.5, a cut at 20 lands at 10.
        if (auto texture = requiredTexture(name)) scale3Textures[name] = cut(texture, first * scale, second * scale);
    }
    for (const auto& [name, center] : NINE_SLICES) {
        if (auto texture = requiredTexture(name)) {
            // The centre rectangle is scaled as a whole, position and size alike.
            scale9Textures[name] = Slices::nine(texture, Matrix::scaling(scale).map(center));
        }
    }
}

void logUnknownSlices(const std::string& name, const char* kind) {
    host().log(fmt::format("[{}] All {} must be initialized in Assets.initScalableAssets()!", name, kind));
}

Ptr<Image> localizedIcon(const std::string& name, bool small) {
    return Assets::getImage(name + (small ? "_small_" : "_") + LocalizationManager::localeID());
}

void keepWithinLimit(const std::string& newName) {
    localTexturesNames.push_back(newName);
    // The new name is counted first: with a limit of 30, adding the 30th drops the oldest and
    // leaves 29. Erasing gives up only the map's reference to the texture.
    if (std::ssize(localTexturesNames) < AppConstants::LOCAL_TEXTURES_IN_GPU_MAX) return;
    textures.erase(localTexturesNames.front());
    localTexturesNames.pop_front();
}

}  // namespace

void Assets::init() {
    // These three start decoding before the fonts are set up, so the work can overlap. Each
    // addAtlas() below then waits for its own sheet.
    ShippedPicture interface("atlases/ui.png");
    ShippedPicture regulars0("atlases/regulars_0.png");
    ShippedPicture regulars1("atlases/regulars_1.png");
    Fonts::init();
    Label::setDefaultFormat({Fonts::AVENIR_ROMAN, byCs(36), 0xFFFFFF, Align::Left});
    addAtlas("UI_ATLAS", "atlases/ui", std::move(interface));
    addAtlas("COLLECTION_ATLAS_0", "atlases/regulars_0", std::move(regulars0));
    addAtlas("COLLECTION_ATLAS_1", "atlases/regulars_1", std::move(regulars1));
    BackgroundManager::change.add(PictureDownload::deliverDeferred);
    // The slices are cut from textures found by name, so this step has to come after the atlases
    // are registered.
    loop().nextFrame([] {
        loadBackgrounds();
        initScalableAssets();
        onReady.dispatch();
    });
}

void Assets::loadWelcomeAtlas() {
    // This atlas is not part of init(); calling again once it is loaded does nothing.
    if (atlases.contains("WELCOME_ATLAS")) return;
    addAtlas("WELCOME_ATLAS", "atlases/welcome", ShippedPicture("atlases/welcome.png"));
}

double Assets::contentScale() {
    // The scale is fixed at the first call, so a later change of the stage's size has no effect.
    // Atlases and slices are both built with it and have to agree.
    static const double scale = contentScaleFor(shorterScreenSide(), host().device().dpi);
    return scale;
}

// Both reference devices come out at 1. For the phone, 640 / 326 makes the growth 0, which leaves
// 326 / 264 * 264 / 326. For the tablet the growth fills the gap up to 1, and 264 / 264 is 1. A
// screen 1080 wide at 480 dpi is 2.25 inches across and gets about 1.5. Nothing is clamped:
// smaller and larger screens follow the same line.
double Assets::contentScaleFor(double shorterSide, double dpi) {
    // Between the phone and the tablet, things grow a little with the screen's width in inches.
    const double sizeOnPhone = TABLET_DPI / PHONE_DPI;
    const double growth = (shorterSide / dpi - PHONE_INCHES) * (1 - sizeOnPhone) / (TABLET_INCHES - PHONE_INCHES);
    return dpi / TABLET_DPI * (growth + sizeOnPhone);
}

std::string Assets::backgroundName(const std::string& backgroundId) {
    return backgroundId + (deviceMetrics::isTablet() ? "_1280" : "_640");
}

Ptr<Texture> Assets::getTexture(const std::string& name, const std::optional<Path>& localFile) {
    // A local file takes precedence. If it can't be had, the search goes on by name.
    if (auto local = localFile ? getTextureFromLocal(*localFile) : nullptr) return local;
    if (const auto found = textures.find(name); found != textures.end()) return found->second;
    // Atlases are searched in the order of their names, so the first one wins if two hold a region
    // of the same name.
    for (const auto& [atlasName, atlas] : atlases) {
        if (auto region = atlas->texture(name)) return region;
    }
    return nullptr;
}

void Assets::addTexture(const std::string& name, Ptr<Texture> texture) {
    textures[name] = std::move(texture);
}

// Returns null when the picture is missing, which is also logged.
Ptr<Image> Assets::getImage(const std::string& name) {
    const auto texture = requiredTexture(name);
    return texture ? make<Image>(texture) : nullptr;
}

// An unknown name is logged and answered with a blank, so the caller still gets slices it can
// draw.
Slices Assets::get3ScaleTexture(const std::string& name) {
    if (const auto found = scale3Textures.find(name); found != scale3Textures.end()) return found->second;
    logUnknownSlices(name, "Scale3Textures");
    return Slices::horizontal(getTexture("blank"), 1, 1);
}

Slices Assets::get9ScaleTexture(const std::string& name) {
    if (const auto found = scale9Textures.find(name); found != scale9Textures.end()) return found->second;
    // An empty name gets the blank without a log entry.
    if (!name.empty()) logUnknownSlices(name, "Scale9Textures");
    return Slices::nine(getTexture("blank"), {0, 0, 1, 1});
}

Ptr<SliceImage> Assets::get3ScaleImage(const std::string& name) {
    return make<SliceImage>(get3ScaleTexture(name));
}

Ptr<SliceImage> Assets::get9ScaleImage(const std::string& name) {
    return make<SliceImage>(get9ScaleTexture(name));
}

Ptr<Texture> Assets::getGradientTexture(uint32_t color1, uint32_t color2, int width, int height) {
    if (width == -1) width = DEFAULT_GRADIENT_SIDE;
    if (height == -1) height = DEFAULT_GRADIENT_SIDE;
    // The key holds the size and both colours, so equal requests share one texture. The reference
    // points into the map, and filling an empty slot through it also stores the texture there.
    auto& texture = textures[fmt::format("gbg{}x{}{}{}", width, height, color1, color2)];
    if (!texture) texture = Texture::gradient(width, height, {color1, 80 / 255.0}, {color2, 1});
    return texture;
}

Ptr<Image> Assets::getLocalizedLpsIcon(bool small, uint32_t color) {
    auto icon = localizedIcon("footer_lps_icon", small);
    if (icon) icon->setColor(color);
    return icon;
}

Ptr<Image> Assets::getLocalizedLuckIcon(bool small) {
    return localizedIcon("footer_luck_icon", small);
}

LabelFactory Assets::getLabelFactory(const std::string& font, double size, uint32_t color, Align align,
                                     double leading) {
    return {{font, byCs(size), color, align, byCs(leading)}};
}

// Starts a download only for a name that has no texture yet. An empty URL fails at once, and a
// known name completes at once without looking at the URL.
Future<LoadedTexture> Assets::loadTextureFromURL(const std::string& name, const std::string& url,
                                                 const std::optional<std::string>& cacheKey) {
    if (url.empty()) return Future<LoadedTexture>::failed();
    if (auto texture = getTexture(name)) return Future<LoadedTexture>::completed({name, texture, true});
    return PictureDownload::of(url, name, cacheKey);
}

Ptr<Texture> Assets::getTextureFromLocal(const Path& file, bool useLocalTexturesInGpuMax) {
    const std::string name = "file://" + file.string();
    if (const auto found = textures.find(name); found != textures.end()) return found->second;
    // In the background no new file is decoded: a picture already loaded is still returned, any
    // other gives null. The same file can succeed on a later call, as the failure is not
    // remembered.
    if (!BackgroundManager::appIsInForeground()) return nullptr;

    auto picture = compressedPicture::decode(files::read(file).value_or(""));
    if (!picture) return nullptr;
    auto texture = Texture::fromBitmap(std::move(*picture));
    addTexture(name, texture);
    // Pictures loaded without this flag are not counted and are never dropped by the limit.
    if (useLocalTexturesInGpuMax) keepWithinLimit(name);
    return texture;
}

Path Assets::getApplicationFile(const std::string& key) {
    // Joining with an absolute key replaces the folder, so such a key is returned as it is. The
    // profile pictures rely on this, because their cache lies under the storage folder.
    return host().folders().application / key;
}

// The path is made absolute for getApplicationFile(), and ends in a slash so that a file name can
// be appended directly.
std::string Assets::PROFILE_PICS_CACHE_KEY() {
    return std::filesystem::absolute(host().folders().storage).string() + "/profilePicturesCache/";
}

std::string Assets::profilePictureName(const std::string& facebookId) {
    return "profile_pic_" + text::percentEncode(facebookId, "_-");
}

Ptr<Texture> Assets::getCachedProfilePicture(const std::string& facebookId) {
    const std::string name = profilePictureName(facebookId);
    // One that was downloaded in this run is at hand; its file would only be decoded into a second copy.
    if (auto downloaded = getTexture(name)) return downloaded;
    return getTexture(name, getApplicationFile(PROFILE_PICS_CACHE_KEY() + name));
}

Path Assets::getVariationFile(const std::string& assetName) {
    return getApplicationFile(VARIATIONS_ASSETS_ROOT + text::percentEncode(assetName, "_-/") + ".ba");
}

}  // namespace logic
