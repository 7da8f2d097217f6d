#include <pugixml.hpp>

#include "platform/core/Bitmap.h"
#include "platform/core/Text.h"
#include "support/Runtime.h"

namespace test {
namespace {

Bitmap readPicture(const std::string& file) {
    return Bitmap::decode(files::read(contentFolder() / file).value_or("")).value_or(Bitmap());
}

// A baked sheet and its description: an atlas or a bitmap font.
class BakedSheet {
public:
    explicit BakedSheet(const std::string& path) : sheet(readPicture(path + ".png")) {
        EXPECT_TRUE(description.load_file((contentFolder() / (path + ".xml")).c_str())) << path;
    }

    // Empty when there is none.
    Bitmap region(const std::string& name) const { return cut("//SubTexture[@name='" + name + "']"); }
    Bitmap glyph(char32_t character) const { return cut("//char[@id='" + std::to_string(character) + "']"); }

private:
    Bitmap cut(const std::string& query) const {
        const pugi::xml_node node = description.select_node(query.c_str()).node();
        const auto number = [&](const char* name) { return node.attribute(name).as_int(); };
        Bitmap picture(number("width"), number("height"));
        const int left = number("x");
        const int top = number("y");
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) picture.setPixel(x, y, sheet.pixel(left + x, top + y));
        }
        return picture;
    }

    Bitmap sheet;
    pugi::xml_document description;
};

bool isClear(const Bitmap& picture) {
    return std::ranges::all_of(picture.pixels, [](uint8_t byte) { return byte == 0; });
}

// The greatest difference in any channel, as it shows once alpha is applied.
int difference(uint32_t first, uint32_t second) {
    const auto shown = [](uint32_t argb, int shift) {
        return static_cast<int>(((argb | 0xFF000000) >> shift & 0xFF) * (argb >> 24) / 255);
    };
    int greatest = 0;
    for (const int shift : {0, 8, 16, 24}) {
        greatest = std::max(greatest, std::abs(shown(first, shift) - shown(second, shift)));
    }
    return greatest;
}

// The columns or rows of a sliced picture that stretch; a length of 0 for none.
struct Span {
    int start = 0;
    int length = 0;
};

// How far the picture varies along the spans. Whatever varies there is smeared when it stretches.
int unevenness(const Bitmap& picture, Span columns, Span rows) {
    const auto within = [](int at, Span span) { return at >= span.start && at < span.start + span.length; };
    int greatest = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const uint32_t first =
                picture.pixel(within(x, columns) ? columns.start : x, within(y, rows) ? rows.start : y);
            greatest = std::max(greatest, difference(picture.pixel(x, y), first));
        }
    }
    return greatest;
}

TEST(Art, SlicedPicturesStretchCleanly) {
    const struct {
        const char* names;
        Span columns;
        Span rows;
    } slices[] = {
        {"friend_searchbar_bg", {52, 30}},
        {"friend_searchcancel_bg", {10, 30}},
        {"home_topBtn_left_off home_topBtn_left_on home_topBtn_right_off home_topBtn_right_on", {27, 21}},
        {"home_egg_wait_off home_egg_wait_on home_egg_hatch_off home_egg_hatch_on welcome_button_bgOff", {27, 21}},
        {"gifts_topBtn_left_off gifts_topBtn_left_on gifts_topBtn_left_disabled", {27, 21}},
        {"gifts_topBtn_right_off gifts_topBtn_right_on gifts_topBtn_right_disabled", {6, 23}},
        {"coll_topBtn_left_off coll_topBtn_left_on upgrades_topBtn_left_off upgrades_topBtn_left_on", {27, 21}},
        {"coll_topBtn_middle_off coll_topBtn_middle_on upgrades_topBtn_middle_off upgrades_topBtn_middle_on", {3, 3}},
        {"coll_topBtn_right_off coll_topBtn_right_on upgrades_topBtn_right_off upgrades_topBtn_right_on", {6, 23}},
        {"suggestedButton roundedCornersButton", {12, 36}},
        {"colld_lps_bg colld_lpsOff_bg colld_badluck_bg", {16, 20}},
        {"recap_points_bg", {10, 6}},
        {"upgradeOverlayArrow", {10, 60}},
        {"wondersInterstitialButton", {20, 10}},
        {"vertical-scroll-bar-thumb-skin", {}, {5, 14}},
        {"popup_panel", {18, 4}, {18, 4}},
        {"gift_luck_btn_bgOff", {10, 17}, {10, 10}},
        {"coll_item_list_bgOff coll_item_list_bgOn card_stroke_complete", {6, 15}, {6, 14}},
        {"tips_bg", {8, 27}, {8, 14}},
        {"canvas_luck_bg", {12, 21}, {12, 21}},
        {"card_stroke1 card_stroke2 card_stroke3", {55, 10}, {50, 15}},
        {"card_stroke1_grey card_stroke2_grey card_stroke3_grey", {55, 10}, {50, 15}},
    };
    const BakedSheet atlas("atlases/ui");
    for (const auto& [names, columns, rows] : slices) {
        for (const std::string& name : text::split(names, " ")) {
            const Bitmap picture = atlas.region(name);
            ASSERT_GT(picture.width, columns.start + columns.length) << name;
            ASSERT_GT(picture.height, rows.start + rows.length) << name;
            EXPECT_LE(unevenness(picture, columns, rows), 2) << name;
        }
    }
}

TEST(Art, EveryPictureShowsSomethingButTheBlankOne) {
    for (const std::string path : {"atlases/ui", "atlases/welcome"}) {
        const BakedSheet atlas(path);
        pugi::xml_document description;
        ASSERT_TRUE(description.load_file((contentFolder() / (path + ".xml")).c_str()));
        for (const pugi::xml_node region : description.document_element()) {
            const std::string name = region.attribute("name").value();
            EXPECT_EQ(isClear(atlas.region(name)), name == "blank") << name;
            if (name.ends_with("_en_US")) {
                EXPECT_GT(atlas.region(text::replaceFirst(name, "_en_US", "_fr_FR")).width, 0) << name;
            }
        }
    }
}

TEST(Art, BitmapFontsWriteNumbersAndFrench) {
    for (const std::string name : {"AvenirMediumBitmap", "LuckAnimation"}) {
        const BakedSheet font("fonts/" + name);
        for (const char32_t character : std::u32string_view(U"0123456789+-.,!’«»àâçéèêëîïôùûüœÀÇÉÈÊŒ")) {
            EXPECT_FALSE(isClear(font.glyph(character))) << name << " lacks " << text::encode({&character, 1});
        }
    }
}

TEST(Art, BackgroundsComeInBothWidths) {
    for (const char* screen : {"home", "shop", "collection", "upgrades"}) {
        for (const int width : {640, 1280}) {
            const Bitmap picture =
                readPicture(std::string("assets/") + screen + "_bg_" + std::to_string(width) + ".jpg");
            EXPECT_EQ(picture.width, width) << screen;
            // At this height the goal card meets the first row of the home list.
            EXPECT_EQ(picture.height, 290) << screen;
        }
    }
}

}  // namespace
}  // namespace test
