/*
 * Checks how pictures become textures: the scale for a screen, atlas regions and slices, downloads
 * with their cache, and files that can't be read. The fixture scripts a small picture on the fake
 * network, and download() requests it and runs frames until the outcome can be read. Assets keeps
 * textures by name, so the order of loads within a test decides whether an answer is fresh or
 * cached. The test of the background runs a whole game instead, as it has to pause the event loop.
 */
#include "logic/assets/Assets.h"

#include <zlib.h>

#include "logic/assets/CompressedPicture.h"
#include "logic/assets/SliceTables.h"
#include "logic/assets/TextureAtlasScaled.h"
#include "logic/managers/app/MobileStorageManager.h"
#include "logic/managers/game/BackgroundManager.h"
#include "logic/utils/ByCs.h"
#include "platform/core/Digest.h"
#include "platform/core/EventLoop.h"
#include "platform/display/Texture.h"
#include "support/Runtime.h"
#include "support/kivsdk/Outcome.h"
#include "support/logic/Game.h"

namespace test {
namespace {

using namespace logic;

// Scripts and faults are matched by a part of the address, so those for "face.png" apply to this
// one.
const std::string URL = "https://pictures.test/face.png";

class AssetsTest : public RuntimeTest {
protected:
    // The face is declared further down, but members are initialized before the constructor's body
    // runs, so it can be encoded here.
    AssetsTest() {
        make<MobileStorageManager>();
        network->script("face.png", face.encodePng());
    }

    // The load goes on in later frames. Without running some, the caller would find the outcome
    // still pending.
    Outcome<LoadedTexture> download(const std::string& name, const std::string& url = URL) {
        const Outcome outcome(Assets::loadTextureFromURL(name, url, Assets::PROFILE_PICS_CACHE_KEY()));
        runFrames(3);
        return outcome;
    }

    // Uses EXPECT because a fatal ASSERT may only stand in a function that returns void.
    static Path plantFile(const std::string& name, const std::string& content) {
        const Path file = testFolder() / name;
        EXPECT_FALSE(files::write(file, content));
        return file;
    }

    // Width and height differ, so a test that reads back 6 or 4 also notices if the two were
    // swapped.
    const Bitmap face{6, 4, 0xFF336699};
};

TEST_F(AssetsTest, TheContentScaleFollowsWidthAndDensity) {
    // 320 pixels at 163 dpi are as wide in inches as 640 at 326, so half the density gives half
    // the scale; 768 at 132 relates to 1536 at 264 in the same way. At an equal density, 750
    // pixels instead of 640 raise the scale by just 2 percent.
    const struct {
        double width, dpi, scale;
    } screens[] = {{640, 326, 1},   {1536, 264, 1},     {320, 163, 0.5},
                   {768, 132, 0.5}, {750, 326, 1.0206}, {1080, 480, 1.4981}};
    for (const auto& [width, dpi, scale] : screens)
        EXPECT_NEAR(Assets::contentScaleFor(width, dpi), scale, 5e-5) << width;

    // A scale that missed 1 by a rounding error would resample every atlas, and round halves down.
    EXPECT_EQ(Assets::contentScaleFor(640, 326), 1);
    EXPECT_EQ(Assets::contentScaleFor(1536, 264), 1);
}

TEST_F(AssetsTest, DesignSizesRoundHalvesUpAndNegativesTowardZero) {
    // As wide in inches as 640 pixels at 326 dpi and 1.5 times as dense, so the content scale is
    // 1.5.
    device->facts.screenWidth = 960;
    device->facts.screenHeight = 1704;
    device->facts.dpi = 489;
    EXPECT_EQ(byCs(0), 0);
    EXPECT_EQ(byCs(1), 2);
    EXPECT_EQ(byCs(3), 5);
    // The results are those of adding a half and cutting off the fraction. 3 gives 4.5 + 0.5 = 5,
    // while -4 gives -6 + 0.5 = -5.5, cut to -5.
    EXPECT_EQ(byCs(-4), -5);
}

TEST_F(AssetsTest, AnAtlasRegionMeasuresItsDesignSizeTimesTheScale) {
    const auto description = R"(<A><SubTexture name="a" x="8" y="0" width="40" height="8"/></A>)";
    const struct {
        int sheetWidth;
        double contentScale, textureScale;
    } cases[] = {{64, 1, 1}, {64, 0.5, 1}, {64, 1.5, 1 / 1.5}, {4096, 1, 0.5}};
    // The texture's scale is its pixels per unit of size. At 1.5 the 40 pixels are not enlarged
    // but shown at 1 / 1.5, which makes 60. The sheet of 4096 is halved, and its 20 pixels at 0.5
    // still measure 40.
    for (const auto& [sheetWidth, contentScale, textureScale] : cases) {
        const auto region = make<TextureAtlasScaled>(Bitmap(sheetWidth, 8), description, contentScale)->texture("a");
        EXPECT_DOUBLE_EQ(region->width(), 40 * contentScale);
        EXPECT_DOUBLE_EQ(region->scale(), textureScale);
        // Texture coordinates are fractions of the sheet, so resizing the sheet must leave them
        // alone.
        EXPECT_DOUBLE_EQ(region->uv().x, 8.0 / sheetWidth);
    }
}

TEST_F(AssetsTest, AShrunkSheetKeepsItsLastRowsWhereTheirRegionsLookForThem) {
    // 101 rows times 0.9 are 90.9, which is no whole number of rows. The white part begins at row
    // 90 and belongs at 90 * 0.9 = 81.
    Bitmap sheet(10, 101, 0xFF000000);
    for (int y = 90; y < sheet.height; ++y) {
        for (int x = 0; x < sheet.width; ++x) sheet.setPixel(x, y, 0xFFFFFFFF);
    }
    // Squeezing 90.9 rows into 90 would lift the edge from 81 to 80.2.
    const Bitmap shrunk = sheet.scaled(0.9);
    EXPECT_EQ(shrunk.height, 90);
    EXPECT_LT(shrunk.pixel(4, 80) & 0xFF, 128u);
    EXPECT_GT(shrunk.pixel(4, 81) & 0xFF, 128u);
}

TEST_F(AssetsTest, IsReadyOnceWithEverySliceAndBackground) {
    int readyCount = 0;
    // The slices are requested inside the callback, because listeners may use them as soon as the
    // signal comes.
    Assets::onReady.add(unowned, [&] {
        ++readyCount;
        for (const auto& slice : THREE_SLICES) Assets::get3ScaleImage(slice.name);
        for (const auto& slice : NINE_SLICES) Assets::get9ScaleImage(slice.name);
    });
    Assets::init();
    runFrames(5);

    EXPECT_EQ(readyCount, 1);
    EXPECT_EQ(Assets::get9ScaleTexture("card_stroke2_grey").center, Assets::get9ScaleTexture("card_stroke2").center);
    EXPECT_TRUE(Assets::getTexture("home_bg_640"));
    EXPECT_FALSE(Assets::getTexture("welcome_gift_box"));
    // An unknown slice leaves a line in the log, so an empty log shows that none was missing. This
    // has to come before the lookups of "nothing", which do log.
    EXPECT_EQ(device->logLines, std::vector<std::string>());

    EXPECT_FALSE(Assets::getImage("nothing"));
    EXPECT_EQ(Assets::get3ScaleTexture("nothing").texture, Assets::getTexture("blank"));
    EXPECT_TRUE(device->logged("[nothing] All Scale3Textures must be initialized"));
}

TEST_F(AssetsTest, AnAddressIsDownloadedOnceAndCached) {
    // No frame runs before the second request, so both are under way together and share one
    // download. The second receives the texture under the first one's name.
    const Outcome first(Assets::loadTextureFromURL("first", URL, Assets::PROFILE_PICS_CACHE_KEY()));
    const auto second = download("second");

    EXPECT_EQ(network->sent().size(), 1u);
    EXPECT_EQ(second.value().name, "first");
    EXPECT_EQ(first.value().texture, Assets::getTexture("first"));
    EXPECT_FALSE(first.value().cached);
    EXPECT_TRUE(download("first").value().cached);
    // The cache key is a path that a name is simply appended to.
    EXPECT_EQ(Assets::getTextureFromLocal(Assets::PROFILE_PICS_CACHE_KEY() + "first")->width(), 6);
}

TEST_F(AssetsTest, AFailedDownloadFailsItsFutureAndCanBeTriedAgain) {
    EXPECT_TRUE(download("face", "").failed());
    const Fault faults[] = {{.unreachable = true},
                            {.breakAfter = 20},
                            {.corrupt = [](std::string body) { return body.substr(0, 40); }},
                            {.corrupt = [](std::string) { return "<html>Not found</html>"; }}};
    for (const Fault& fault : faults) {
        // The fault applies to one request, so the attempt after the loop gets the intact picture.
        network->inject("face.png", fault, 1);
        EXPECT_TRUE(download("face").failed());
        // Nothing may stay under the name, or the next attempt would be answered with it.
        EXPECT_FALSE(Assets::getTexture("face"));
    }
    EXPECT_TRUE(download("face").succeeded());
}

TEST(AssetsOfAGame, APictureThatArrivesInTheBackgroundWaitsForTheReturn) {
    Game game;
    game.launch();
    Assets::init();
    game.runFrames();
    game.network->script("face.png", Bitmap(6, 4).encodePng());
    loop().setActive(false);
    const Outcome away(Assets::loadTextureFromURL("face", URL));
    game.runFrames(3);
    EXPECT_TRUE(away.pending());
    EXPECT_FALSE(Assets::getTexture("face"));

    // No frame runs between the return and the check: becoming active delivers the waiting picture
    // by itself.
    loop().setActive(true);
    ASSERT_TRUE(away.succeeded());
    EXPECT_EQ(away.value().texture, Assets::getTexture("face"));
}

TEST_F(AssetsTest, ASmallPictureThatInflatesWithoutEndIsAFailedDownload) {
    // Replaces the picture's data with the given number of packed zeros. A PNG chunk is its
    // length, its type, its data and a checksum of four bytes each besides the data, so the head
    // ends 4 bytes before "IDAT" and the tail starts 8 before "IEND", with the old checksum and
    // the next length.
    const auto facePackedFrom = [this](size_t zeroCount) {
        const std::vector<Bytef> zeros(zeroCount);
        std::string packed(1 << 20, '\0');
        uLongf size = packed.size();
        EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(packed.data()), &size, zeros.data(), zeroCount, 1), Z_OK);
        const std::string png = face.encodePng();
        const std::string length = fromHex(fmt::format("{:08x}", size)).value();
        return png.substr(0, png.find("IDAT") - 4) + length + "IDAT" + packed.substr(0, size) +
               png.substr(png.find("IEND") - 8);
    };
    network->script("face.png", facePackedFrom(70 << 20));
    EXPECT_TRUE(download("face").failed());
    // 100 bytes are what this picture needs: 4 rows of one filter byte and 6 pixels of 4 bytes.
    // Its success shows that the data's size, and not the replaced chunk or its old checksum, made
    // the first one fail.
    network->script("face.png", facePackedFrom(100));
    EXPECT_TRUE(download("face").succeeded());
}

TEST_F(AssetsTest, NoOutsideIdLeadsOutOfItsFolder) {
    const std::string id = "/../../escaped";
    ASSERT_TRUE(download(Assets::profilePictureName(id)).succeeded());

    EXPECT_TRUE(files::exists(Assets::PROFILE_PICS_CACHE_KEY() + "profile_pic_%2F%2E%2E%2F%2E%2E%2Fescaped"));
    EXPECT_TRUE(Assets::getCachedProfilePicture(id));
    // Here slashes do separate folders, so a part made of dots is encoded instead. Normalizing
    // would resolve any real ".." and reveal a path that climbs out.
    EXPECT_EQ(Assets::getVariationFile("../../a_b").lexically_normal(),
              contentFolder() / "assets/variations/%2E%2E/%2E%2E/a_b.ba");
}

TEST_F(AssetsTest, ADamagedFileIsNoPicture) {
    const std::string whole = compressedPicture::encode(face);
    EXPECT_FALSE(Assets::getTextureFromLocal(testFolder() / "absent"));
    EXPECT_FALSE(Assets::getTextureFromLocal(plantFile("empty", "")));
    EXPECT_FALSE(Assets::getTextureFromLocal(plantFile("cut", whole.substr(0, whole.size() - 6))));
    EXPECT_FALSE(Assets::getTextureFromLocal(plantFile("no-width", compressedPicture::encode(Bitmap()))));
    // Complete data, but 5000 rows are more than is accepted.
    EXPECT_FALSE(Assets::getTextureFromLocal(plantFile("huge", compressedPicture::encode(Bitmap(1, 5000)))));
    EXPECT_EQ(Assets::getTextureFromLocal(plantFile("whole", whole))->height(), 4);
}

TEST_F(AssetsTest, KeepsTheLast29ShippedPicturesAndThoseStillShown) {
    const std::string content = compressedPicture::encode(face);
    // Read without the flag that marks a limited picture, so it takes none of the 29 places.
    const Weak<Texture> unlimited = Assets::getTextureFromLocal(plantFile("unlimited", content));
    std::vector<Weak<Texture>> limited;
    const auto readNext = [&] {
        limited.push_back(Assets::getTextureFromLocal(plantFile(std::to_string(limited.size()), content), true));
    };
    while (limited.size() < 29) readNext();
    EXPECT_FALSE(limited[0].expired());
    // The image owns the texture, which therefore outlives its removal from the limited ones.
    const auto shown = make<Image>(limited[1].lock());

    while (limited.size() < 32) readNext();
    // After 32 reads the last 29 are numbers 3 to 31. Of the three that dropped out, number 1
    // lives on through the image.
    EXPECT_TRUE(limited[0].expired());
    EXPECT_FALSE(limited[1].expired());
    EXPECT_TRUE(limited[2].expired());
    EXPECT_FALSE(limited[3].expired());
    EXPECT_FALSE(unlimited.expired());
}

}  // namespace
}  // namespace test
