/*
 * Lays out a contact sheet of pictures, shapes, filters and texts, one per cell, saves it as a
 * screenshot and checks that no cell is blank. Each helper makes its objects and hands them to
 * show, which finds the next free cell, adds a caption and records the area. The test later
 * captures the recorded areas one by one. The order of the helpers matters: the block font must be
 * registered before the texts use it, and the last cell shown must be the one in that font.
 */
#include "platform/display/Fonts.h"
#include "platform/display/MaskedContainer.h"
#include "platform/display/ParticleEmitter.h"
#include "platform/display/RingPolygon.h"
#include "platform/display/RoundedRect.h"
#include "platform/display/Shape.h"
#include "support/display/TestDisplay.h"

namespace test {
namespace {

// Leaves one picture of every drawable, filter and text style to be looked at.
class Sheet : public DisplayTest {
protected:
    // Four columns of 160 units fill the stage's width of 640.
    static constexpr int COLUMNS = 4;
    static constexpr double CELL = 160;

    template <class T>
    Ptr<T> show(const std::string& caption, const Ptr<T>& object) {
        // The number of cells so far gives the place: the sixth object finds five cells, so it
        // goes to column 1 and row 1, at (160, 160). The lowest 24 units of a cell are kept for
        // the caption and left out of the recorded area, so a caption cannot hide an empty
        // picture.
        const auto column = static_cast<double>(cells.size() % COLUMNS);
        const auto row = static_cast<double>(cells.size() / COLUMNS);
        cells.push_back({column * CELL, row * CELL, CELL, CELL - 24});
        // The pivot is centred before placing, so that a rotation or scale set on the returned
        // object leaves it in the middle of its cell.
        object->alignPivot();
        object->setPosition(cells.back().center());
        stage->add<TextField>(CELL, 24, caption, TextFormat{"Sans", 15, 0x666666})
            ->setPosition(cells.back().x, cells.back().bottom());
        return stage->addChild(object);
    }

    Ptr<Texture> textureOf(const Ptr<DisplayObject>& object) {
        // The capture takes in whatever else lies in that region, the background included, so this
        // is used before anything is shown.
        const Bitmap picture = stage->capture(stage->addChild(object)->bounds());
        object->removeFromParent();
        return Texture::fromBitmap(picture);
    }

    void showPictures() {
        const auto pill = textureOf(make<RoundedRect>(40, 40, 16, 0x2CAAE1));
        // A white shape captured from the white stage would lose its outline, so this one is made
        // pixel by pixel with clear corners.
        const auto whitePill = Texture::fromBitmap(roundedSquare(40, 16));
        show("turned quad", make<Quad>(100, 60, 0xEC4745))->setRotation(0.3);
        show("gradient", make<Image>(gradient));
        // The ends are 18 wide, more than the corner radius of 16, so the curves stay out of the
        // stretched middle.
        for (const auto& [caption, slices] : {std::pair{"nine slices", Slices::nine(pill, {18, 18, 4, 4})},
                                              {"three slices", Slices::horizontal(pill, 18, 4)},
                                              {"three, upright", Slices::vertical(pill, 18, 4)},
                                              {"tinted", Slices::nine(whitePill, {18, 18, 4, 4})}}) {
            const auto image = make<SliceImage>(slices);
            image->setSize(slices.kind == Slices::Kind::Vertical ? 20 : 130, 90);
            if (std::string_view(caption) == "tinted") image->setColor(0xFCB728);
            show(caption, image);
        }
        const auto disc = make<RingPolygon>(50, 80);
        // A ring is drawn around its position, so this puts the disc in the middle of the 100 x
        // 100 gradient.
        disc->setPosition(50, 50);
        const auto masked = make<MaskedContainer>(disc);
        masked->add<Image>(gradient);
        show("mask", masked);
    }

    void showShapes() {
        show("rounded", make<RoundedRect>(120, 70, 20, 0x8B6CF0))->setRotation(-0.2);
        show("ring", make<RingPolygon>(55, 10, 38, 18, 300))->setColor(0xFCB728);
        const auto heart = make<Shape>(0xEC4745);
        // The outline starts at (0, 0) and the fourth curve returns there. The last two curves
        // mirror the first two.
        heart->curveTo(-90, -70, -35, -95);
        heart->curveTo(-10, -100, 0, -72);
        heart->curveTo(10, -100, 35, -95);
        heart->curveTo(90, -70, 0, 0);
        show("shape", heart);
        const auto sparks = make<ParticleEmitter>(R"(<emitter maxParticles="60"><speed value="45" variance="15"/>
            <angle variance="180"/><startSize value="4"/><endSize value="12"/><endRotation variance="300"/>
            <startColorVariance red="1" green="1" blue="1"/></emitter>)",
                                                  gradient);
        // The emitter needs time before it shows anything, which the test grants by advancing the
        // clock before it captures.
        show("particles", sparks)->start();
    }

    void showFilters() {
        for (const auto& [caption, filter] : {std::pair{"glow", Filter::glow(0xFCB728, 1, 3)},
                                              {"shadow", Filter::dropShadow(3, 0.785, 0, 0.4, 1)},
                                              {"saturation -1", Filter::saturation(-1)},
                                              {"contrast -1", Filter::contrast(-1)}}) {
            // The filter is set on the container, so the rounded card and its text are treated as
            // one picture.
            const auto card = make<Container>();
            card->add<RoundedRect>(110, 80, 12, 0x50DCB5);
            card->add<TextField>(110, 80, "Luck", TextFormat{"SansBold", 32, 0x455588});
            show(caption, card)->setFilter(filter);
        }
    }

    void showTexts() {
        const std::string story = "L’été, a four-leaf clover brings you luck.";
        for (const auto& [caption, align] :
             {std::pair{"left", Align::Left}, {"centre", Align::Center}, {"right", Align::Right}}) {
            show(caption, make<TextField>(140, 120, story, TextFormat{"Sans", 20, 0x212121, align}));
        }
        show("leading -6", make<TextField>(140, 120, story, TextFormat{"Sans", 20, 0x212121, Align::Left, -6}));
        // At size 40 the sentence does not fit into 140 x 50, so the text has to be reduced.
        show("shrunk", make<TextField>(140, 50, story, TextFormat{"Sans", 40}, AutoSize::ShrinkToFit));
        show("markup", make<TextField>(150, 120, "", TextFormat{"Sans", 20}))
            ->setMarkup("Win <font face='SansBold' size='34' color='#FCB728'>5%</font><br/>more &amp; more");
        show("turned", make<TextField>("+1.23", TextFormat{"SansBold", 40, 0x50DCB5}))->setRotation(-0.3);
        show("enlarged", make<TextField>("Wow", TextFormat{"Sans", 20}))->setScale(3);
        show("shadowed", make<TextField>("Gift", TextFormat{"SansBold", 50, 0xFFFFFF}))
            ->setFilter(Filter::dropShadow());
        // The byte 0xFF can never occur in valid UTF-8, so the text also has to survive broken
        // input.
        show("missing", make<TextField>("a漢\xFFz", TextFormat{"Sans", 30}));
        // This must stay the last cell, because the test counts the coloured pixels of the last
        // one.
        show("bitmap font", make<TextField>("I-I", TextFormat{"Blocks", 40, 0x8B6CF0}));
    }

    // White, with clear corners.
    static Bitmap roundedSquare(int side, int radius) {
        Bitmap square(side, side, 0);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // The distance is measured from the pixel's centre to the straight part of the
                // square and is 0 within it. With side 40 and radius 16, pixel (0, 0) is 15.5 off
                // both ways, about 21.9 in all, and stays clear; (20, 0) is off by 15.5 in one
                // direction only and is filled.
                const double dx = std::max({radius - x - 0.5, x + 0.5 - (side - radius), 0.0});
                const double dy = std::max({radius - y - 0.5, y + 0.5 - (side - radius), 0.0});
                if (std::hypot(dx, dy) <= radius) square.setPixel(x, y, 0xFFFFFFFF);
            }
        }
        return square;
    }

    // Two white letters, 10 units high: a bar and a dash.
    static void addBlockFont() {
        Bitmap sheet(16, 12, 0);
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 4; ++x) sheet.setPixel(x, y, 0xFFFFFFFF);
        }
        for (int x = 6; x < 14; ++x) sheet.setPixel(x, 4, 0xFFFFFFFF);
        // Codes 73 and 45 are "I" and "-", and their rectangles match the pixels filled above. The
        // font's size of 10 makes text of size 40 four times as large.
        ASSERT_TRUE(fonts::addBitmap("Blocks", Texture::fromBitmap(sheet), R"(<font><info size="10"/>
            <common lineHeight="12" base="10"/><chars>
            <char id="73" x="0" y="0" width="4" height="10" xoffset="1" yoffset="0" xadvance="6"/>
            <char id="45" x="6" y="4" width="8" height="1" xoffset="1" yoffset="4" xadvance="10"/>
            </chars></font>)"));
    }

    const Ptr<Texture> gradient = Texture::gradient(100, 100, {0xF47121, 0.3}, {0xFDAC2E, 1});
    std::vector<Rect> cells;
};

TEST_F(Sheet, EveryCellShowsSomething) {
    addBlockFont();
    showPictures();
    showShapes();
    showFilters();
    showTexts();
    advance(1s);
    shot("display-sheet");
    for (const Rect& cell : cells) {
        const Bitmap picture = stage->capture(cell);
        // A blank cell equals an all-white bitmap of the same size, so one differing pixel is
        // enough to pass.
        EXPECT_TRUE(picture.pixels != Bitmap(picture.width, picture.height, 0xFFFFFFFF).pixels)
            << cell.x << ", " << cell.y;
    }
    // The bitmap font's white letters take the text's colour, at four times their size: two bars of 16 x 40, whose
    // edges are blended.
    const Bitmap letters = stage->capture(cells.back());
    int tinted = 0;
    for (int y = 0; y < letters.height; ++y) {
        for (int x = 0; x < letters.width; ++x) tinted += sameColor(letters.pixel(x, y) & 0xFFFFFF, 0x8B6CF0);
    }
    // Dropping one blended pixel on each side of a 16 x 40 bar leaves 14 x 38, or 1064 for both.
    // The dash is not counted on, which makes this a lower bound.
    EXPECT_GE(tinted, 2 * 14 * 38);
}

}  // namespace
}  // namespace test
