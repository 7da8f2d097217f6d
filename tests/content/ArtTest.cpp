/*
 * Checks the baked pictures by their pixels: that sliced ones can stretch, that atlas regions and
 * glyphs show something, and that backgrounds have their sizes. `BakedSheet` pairs a picture with
 * its XML description and cuts out regions by name or character. What cannot be found comes out as
 * an empty picture and raises no error, so the tests find it through its size or its clearness.
 */
#include <pugixml.hpp>

#include "logic/assets/SliceTables.h"
#include "platform/core/Bitmap.h"
#include "platform/core/Text.h"
#include "support/Runtime.h"

namespace test {
namespace {

Bitmap readPicture(const std::string& file) {
    // A file that is absent or cannot be decoded becomes a default bitmap, so it is up to the
    // caller's checks to notice.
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
    // The ID is the code point in decimal, so "A" is looked up as 65.
    Bitmap glyph(char32_t character) const { return cut("//char[@id='" + std::to_string(character) + "']"); }

private:
    Bitmap cut(const std::string& query) const {
        // Without a match the node is null and its attributes read as 0, which gives a picture of
        // 0 by 0. The name stands in single quotes in the query, so it must not contain one.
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
    // A picture without pixels counts as clear too, and that is how an absent glyph fails its
    // test.
    return std::ranges::all_of(picture.pixels, [](uint8_t byte) { return byte == 0; });
}

// The greatest difference in any channel, as it shows once alpha is applied.
int difference(uint32_t first, uint32_t second) {
    const auto shown = [](uint32_t argb, int shift) {
        // A colour of 200 at alpha 51 shows as 200 * 51 / 255 = 40. Alpha itself is first set to
        // 255, so that it comes out as its own value. Two fully transparent pixels are therefore
        // equal, whatever their colours.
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
    // The end is excluded: start 4 with length 3 covers 4, 5 and 6, and length 0 covers nothing.
    const auto within = [](int at, Span span) { return at >= span.start && at < span.start + span.length; };
    int greatest = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // With columns from 10, four long, the pixel at (12, 5) is compared with the one at
            // (10, 5). Outside both spans a pixel is compared with itself, which adds nothing.
            const uint32_t first =
                picture.pixel(within(x, columns) ? columns.start : x, within(y, rows) ? rows.start : y);
            greatest = std::max(greatest, difference(picture.pixel(x, y), first));
        }
    }
    return greatest;
}

TEST(Art, SlicedPicturesStretchCleanly) {
    const BakedSheet atlas("atlases/ui");
    const auto expectEven = [&](const char* name, const Rect& middle) {
        const Bitmap picture = atlas.region(name);
        // The picture must reach beyond the stretching middle, so that an edge is left on the far
        // side. An absent picture fails here as well. The assertion leaves only the lambda, so the
        // remaining names are still checked.
        ASSERT_GT(picture.width, middle.right()) << name;
        ASSERT_GT(picture.height, middle.bottom()) << name;
        // A difference of 2 out of 255 is tolerated.
        EXPECT_LE(unevenness(picture, Span(middle.x, middle.width), Span(middle.y, middle.height)), 2) << name;
    };
    for (const auto& [name, first, second, vertical] : logic::THREE_SLICES) {
        // These stretch in one direction. With 6 and 2, a vertical one stretches rows 6 and 7 and
        // a horizontal one those columns; the other span has length 0.
        expectEven(name, vertical ? Rect{0, first, 0, second} : Rect{first, 0, second, 0});
    }
    for (const auto& [name, center] : logic::NINE_SLICES) expectEven(name, center);
}

TEST(Art, EveryPictureShowsSomethingButTheBlankOne) {
    for (const std::string path : {"atlases/ui", "atlases/welcome"}) {
        const BakedSheet atlas(path);
        pugi::xml_document description;
        ASSERT_TRUE(description.load_file((contentFolder() / (path + ".xml")).c_str()));
        for (const pugi::xml_node region : description.document_element()) {
            const std::string name = region.attribute("name").value();
            // It works both ways: a clear picture under another name fails, and so does a "blank"
            // that shows something.
            EXPECT_EQ(isClear(atlas.region(name)), name == "blank") << name;
            if (name.ends_with("_en_US")) {
                // An English picture needs its French twin, so "title_en_US" calls for
                // "title_fr_FR"; an absent one has width 0.
                EXPECT_GT(atlas.region(text::replaceFirst(name, "_en_US", "_fr_FR")).width, 0) << name;
            }
        }
    }
}

TEST(Art, BitmapFontsWriteNumbersAndFrench) {
    for (const std::string name : {"AvenirMediumBitmap", "LuckAnimation"}) {
        const BakedSheet font("fonts/" + name);
        // The text is UTF-32, so an accented letter is looked up as one character and not byte by
        // byte.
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
            // An absent background fails here, as its default bitmap does not have the width asked
            // for.
            EXPECT_EQ(picture.width, width) << screen;
            // At this height the goal card meets the first row of the home list.
            EXPECT_EQ(picture.height, 290) << screen;
        }
    }
}

}  // namespace
}  // namespace test
