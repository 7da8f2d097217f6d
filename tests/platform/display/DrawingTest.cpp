/*
 * Draws display objects on a test stage and compares single pixels with colours worked out by
 * hand. Objects are placed with put, and expectPixels captures the stage once and checks a list of
 * probes, usually chosen just inside and just outside an edge. Later probes in a test see whatever
 * the earlier steps left on the stage, so the order of steps matters. Some tests also count draw
 * calls or redrawn layers, and the last one carries textures from one display to the next.
 */
#include <numbers>

#include "platform/display/MaskedContainer.h"
#include "platform/display/ParticleEmitter.h"
#include "platform/display/RingPolygon.h"
#include "platform/display/RoundedRect.h"
#include "platform/display/Shape.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/render/Surface.h"
#include "support/display/TestDisplay.h"

namespace test {
namespace {

constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t BLACK = 0x000000;
constexpr uint32_t RED = 0xFF0000;
constexpr uint32_t GREEN = 0x00FF00;
constexpr uint32_t BLUE = 0x0000FF;

// Three bands of 10 pixels from left to right: red, green and blue.
Bitmap bands() {
    Bitmap bitmap(30, 10);
    for (int y = 0; y < 10; ++y) {
        // Red is shifted right by 0, 8 or 16 bits depending on the band, which turns 0xFF0000 into
        // 0x00FF00 and then 0x0000FF. The top byte keeps each pixel opaque.
        for (int x = 0; x < 30; ++x) bitmap.setPixel(x, y, 0xFF000000 | RED >> (x / 10 * 8));
    }
    return bitmap;
}

class Drawing : public DisplayTest {
protected:
    struct Probe {
        int x;
        int y;
        uint32_t color;
    };

    void expectPixels(std::initializer_list<Probe> probes) {
        // One capture serves all probes, and they must lie within its 400 x 400 area.
        const Bitmap picture = stage->capture({0, 0, 400, 400}, true);
        for (const auto& [x, y, color] : probes) EXPECT_TRUE(sameColor(picture.pixel(x, y), color)) << x << ", " << y;
    }

    template <class T, class... Args>
    Ptr<T> put(Point position, Args&&... args) {
        const auto object = stage->add<T>(std::forward<Args>(args)...);
        object->setPosition(position);
        return object;
    }
};

TEST_F(Drawing, AlphaIsInheritedAndTintsMultiply) {
    const auto group = stage->add<Container>();
    group->setAlpha(0.5);
    // The alphas multiply to 0.25, so black over white leaves 0.75 x 255, or 0xBF.
    group->add<Quad>(10, 10, BLACK)->setAlpha(0.5);
    // Yellow times cyan leaves green, and the texture's half alpha lets white through as 0x7FFF7F.
    put<Image>({10, 0}, solidTexture(10, 10, 0x80FFFF00))->setColor(0x00FFFF);
    // Without blending the white behind is replaced, leaving red already multiplied by its alpha:
    // 0x800000.
    put<Image>({20, 0}, solidTexture(10, 10, 0x80FF0000))->setBlending(false);
    const auto fading = put<Quad>({30, 0}, 10, 10, BLACK);
    // The object's own alpha still fades it with blending off, so black at one half gives
    // 0x808080.
    fading->setBlending(false);
    fading->setAlpha(0.5);
    put<Quad>({40, 0}, 10, 10, BLACK)->setVisible(false);
    expectPixels({{5, 5, 0xBFBFBF}, {15, 5, 0x7FFF7F}, {25, 5, 0x800000}, {35, 5, 0x808080}, {45, 5, WHITE}});
}

TEST_F(Drawing, AtlasRegionsKeepTheirScaleAndFrame) {
    const TextureAtlas atlas(Texture::fromBitmap(bands(), 0.5), R"(<TextureAtlas>
        <SubTexture name="all" x="0" y="0" width="30" height="10" frameWidth="0" frameHeight="9"/>
        <SubTexture name="green" x="10" y="0" width="10" height="10" frameX="-5" frameY="-10" frameWidth="40" frameHeight="30"/>
    </TextureAtlas>)",
                             2);
    EXPECT_EQ(atlas.texture("none"), nullptr);
    // One atlas pixel becomes two units, so the frame of 40 x 30 gives 80 x 60. The negative
    // offsets push the green part 10 right and 20 down, to x 10 to 30 and y 120 to 140; the rest
    // of the frame stays empty.
    const auto framed = put<Image>({0, 100}, atlas.texture("green"));
    EXPECT_EQ(framed->bounds(), (Rect{0, 100, 80, 60}));
    // A frame with a width of 0 is ignored, so the full 60 x 20 is drawn. Mirroring about x = 60
    // puts blue on the left and red on the right.
    const auto mirrored = put<Image>({60, 0}, atlas.texture("all"));
    mirrored->setScaleX(-1);
    expectPixels({{5, 10, BLUE}, {55, 10, RED}, {20, 130, GREEN}, {5, 130, WHITE}, {20, 115, WHITE}, {35, 130, WHITE}});

    // A new texture is stretched over the old size until readjustSize adopts its own.
    mirrored->setTexture(solidTexture(2, 2, 0xFF000000));
    expectPixels({{5, 10, BLACK}});
    mirrored->readjustSize();
    EXPECT_EQ(mirrored->width(), 2);
}

TEST_F(Drawing, SlicesStretchOnlyTheirMiddle) {
    const auto texture = Texture::fromBitmap(bands());
    // The middle starts at 12 and is 6 wide, which leaves ends of 12 pixels that keep their size.
    // Red therefore fills x 0 to 10 and blue 190 to 200, with green stretched between them.
    put<SliceImage>({0, 0}, Slices::nine(texture, {12, 2, 6, 6}))->setSize(200, 40);
    // With three slices the ends follow the height: 30 is three times 10, so each end is 36 wide
    // and red reaches x = 30.
    put<SliceImage>({0, 50}, Slices::horizontal(texture, 12, 6))->setSize(200, 30);
    // Two ends of 10 do not fit into 10, so each shrinks to 5 and the green middle vanishes.
    put<SliceImage>({0, 100}, Slices::nine(texture, {10, 2, 10, 6}))->setSize(10, 10);
    // The empty margin of the frame belongs to the ends: 10 clear pixels and then 2 green ones.
    put<SliceImage>({0, 150}, Slices::nine(texture->region({10, 0, 10, 10}, Rect{-10, 0, 30, 10}), {12, 2, 6, 6}))
        ->setWidth(200);
    expectPixels({{8, 20, RED}, {12, 20, GREEN}, {187, 20, GREEN}, {192, 39, BLUE}, {200, 20, WHITE}});
    expectPixels({{27, 60, RED}, {34, 60, GREEN}, {173, 60, BLUE}});
    expectPixels({{3, 105, RED}, {7, 105, BLUE}, {11, 105, WHITE}});
    expectPixels({{8, 155, WHITE}, {12, 155, GREEN}, {187, 155, GREEN}, {192, 155, WHITE}});
}

TEST_F(Drawing, AGradientRunsDownBetweenItsStops) {
    // Above the first stop the colour stays pure red. At a height of 400 the blend starts at y =
    // 200, so y = 300 is half red and half blue.
    put<Image>({0, 0}, Texture::gradient(100, 100, {RED, 0.5}, {BLUE, 1}))->setSize(300, 400);
    expectPixels({{1, 190, RED}, {298, 10, RED}, {150, 300, 0x7F0080}, {150, 399, 0x0300FC}, {301, 10, WHITE}});
}

TEST_F(Drawing, ClipsNestTurnAndFollowChanges) {
    const auto outer = put<Container>({200, 100});
    outer->setClipRect({0, 0, 100, 100});
    const auto inner = outer->add<Container>();
    // This clip covers x 150 to 550 and y 100 to 150 on the stage. Together with the outer one,
    // only x 200 to 300 and y 100 to 150 remains.
    inner->setClipRect({-50, 0, 400, 50});
    inner->add<Quad>(1000, 1000, RED)->alignPivot();
    put<Quad>({0, 0}, 10, 10, BLUE);
    expectPixels(
        {{200, 100, RED}, {299, 149, RED}, {199, 120, WHITE}, {300, 120, WHITE}, {250, 150, WHITE}, {5, 5, BLUE}});

    // The clips turn with their container about (200, 100). For example, (180, 200) lies about 57
    // along and 85 down in the turned frame, beyond the inner height of 50.
    outer->setRotation(std::numbers::pi / 4);
    expectPixels({{200, 110, RED}, {250, 180, RED}, {260, 120, WHITE}, {180, 200, WHITE}});
    // A clip without height hides everything and must not be taken for no clip.
    inner->setClipRect({0, 0, 100, 0});
    expectPixels({{200, 110, WHITE}});
}

TEST_F(Drawing, ARingRunsClockwiseFromTwelveAndMayEndMidEdge) {
    // Four edges make a diamond with its corners 100 from the centre and a hole reaching 50. An
    // end at 45 degrees falls in the middle of the first edge, so (232, 160), at about 39 degrees,
    // is inside and (240, 168), at about 51, is not.
    const auto ring = put<RingPolygon>({200, 200}, 100, 4, 50, 0, 45);
    ring->setColor(RED);
    expectPixels(
        {{205, 120, RED}, {195, 120, WHITE}, {232, 160, RED}, {240, 168, WHITE}, {250, 140, WHITE}, {205, 180, WHITE}});

    // Angles may exceed a full turn: 630 is nine o'clock and 810 is three o'clock, so the upper
    // half is filled.
    ring->setStartAngle(630);
    ring->setEndAngle(810);
    expectPixels({{125, 195, RED}, {275, 195, RED}, {275, 205, WHITE}, {125, 205, WHITE}});
    // A span of more than 360 degrees gives one closed ring, with the hole still open.
    ring->setEndAngle(2000);
    expectPixels({{125, 199, RED}, {125, 200, RED}, {200, 275, RED}, {200, 200, WHITE}});
    ring->setEndAngle(630);
    expectPixels({{125, 199, WHITE}});
}

TEST_F(Drawing, AShapeFillsConcaveOutlinesAndCurves) {
    const auto shape = put<Shape>({100, 100}, BLUE);
    shape->lineTo(50, 60);
    shape->lineTo(100, 0);
    shape->lineTo(100, 100);
    // The curve only approaches its control point: halfway it reaches y = 0.25 x 100 + 0.5 x 200 +
    // 0.25 x 100 = 150, which is the height the bounds must report.
    shape->curveTo(50, 200, 0, 100);
    EXPECT_EQ(shape->localBounds(), (Rect{0, 0, 100, 150}));
    expectPixels({{105, 120, BLUE}, {150, 130, WHITE}, {150, 245, BLUE}, {150, 255, WHITE}, {105, 240, WHITE}});

    // The radius of 20 is too big for 10 x 10 but must apply in full after the resize: (303, 3)
    // lies outside the corner's arc and (308, 8) inside.
    put<RoundedRect>({300, 0}, 10, 10, 20, RED)->setSize(90, 60);
    shape->clear();
    expectPixels({{105, 120, WHITE}, {303, 3, WHITE}, {308, 8, RED}, {345, 0, RED}, {386, 56, WHITE}, {389, 30, RED}});
}

TEST_F(Drawing, TurnedEdgesAreSmoothAndHairlinesNeverVanish) {
    put<Quad>({100, 100}, 200, 50, BLACK)->setRotation(0.1);
    // The bar spans y 10.6 to 11.3 and so misses the pixel centres at 10.5 and 11.5. It must
    // darken row 10 all the same.
    put<Quad>({0, 10.6}, 50, 0.7, BLACK);
    const auto clipped = put<Container>({100, 300});
    clipped->add<Quad>(1000, 1000, BLACK)->alignPivot();
    clipped->setClipRect({0, 0, 200, 50});
    clipped->setRotation(0.1);
    const Bitmap picture = pixels();
    // Row 110 crosses the edge of the turned quad and row 310 that of the turned clip. A hard edge
    // would give only two shades.
    for (const int y : {110, 310}) {
        std::set<uint32_t> shades;
        for (int x = 110; x < 290; ++x) shades.insert(picture.pixel(x, y));
        EXPECT_GE(shades.size(), 8u) << y;
    }
    EXPECT_LT(picture.pixel(20, 10) & 0xFF, 200u);
}

TEST_F(Drawing, ColourFiltersReachAllChildrenAndKeepTheAlpha) {
    stage->setColor(BLACK);
    const auto group = stage->add<Container>();
    group->add<Quad>(10, 10, GREEN);
    const auto faint = group->add<Image>(solidTexture(10, 10, 0x80FF0000));
    faint->setX(10);
    put<Quad>({20, 0}, 10, 10, GREEN);

    // Full green turns into its grey, 0x96. The half-clear red becomes grey 0x4C and then 0x26
    // over black, so its alpha has survived. The quad outside the group stays green.
    group->setFilter(Filter::saturation(-1));
    expectPixels({{5, 5, 0x969696}, {15, 5, 0x262626}, {25, 5, GREEN}});
    // No contrast means middle grey, which at half alpha over black gives 0x40. It stays when the
    // group's own filter is cleared.
    faint->setFilter(Filter::contrast(-1));
    expectPixels({{15, 5, 0x404040}});
    group->clearFilter();
    expectPixels({{5, 5, GREEN}, {15, 5, 0x404040}});
}

TEST_F(Drawing, AShadowFallsTheSameWayHoweverTheObjectTurnsAndFollowsItsContent) {
    const auto group = put<Container>({200, 200});
    const auto quad = group->add<Quad>(100, 100, RED);
    quad->alignPivot();
    group->setRotation(std::numbers::pi);
    // The shadow lies 30 to the right on the stage, covering x 180 to 280. If it turned with the
    // group, it would show at x = 140 instead.
    group->setFilter(Filter::dropShadow(30, 0, BLUE, 0.5, 1));
    expectPixels({{200, 200, RED}, {262, 200, 0x7F7FFF}, {140, 200, WHITE}, {295, 200, WHITE}});
    EXPECT_TRUE(sameColor(pixel(280, 200), 0xC4C4FF, 12));

    // Only a descendant changes here, yet the filtered picture must be drawn again: the quad now
    // ends at 210 and its shadow spans 220 to 240.
    quad->setScale(0.2);
    expectPixels({{262, 200, WHITE}, {230, 200, 0x7F7FFF}});
}

TEST_F(Drawing, AMaskShowsChildrenThroughItsAlphaAndIsRedrawnOnlyOnChange) {
    const auto disc = make<RingPolygon>(50, 60);
    const auto masked = put<MaskedContainer>({100, 100}, disc);
    const auto picture = masked->add<Quad>(200, 200, RED);
    picture->alignPivot();
    // The first batch has to draw the masked layer. Moving the container later reuses it, while a
    // new colour inside or a new alpha on the mask does not.
    EXPECT_EQ(stage->batch().layersRedrawn, 1);
    expectPixels({{100, 100, RED}, {100, 53, RED}, {60, 60, WHITE}, {160, 100, WHITE}});

    masked->setX(200);
    EXPECT_EQ(stage->batch().layersRedrawn, 0);
    picture->setColor(BLUE);
    stage->batch();
    expectPixels({{200, 100, BLUE}});
    disc->setAlpha(0.5);
    expectPixels({{200, 100, 0x7F7FFF}});
}

TEST_F(Drawing, ACaptureIsOfARegionAndLeavesOutTheNativeLayer) {
    put<Quad>({100, 200}, 20, 10, RED);
    stage->nativeLayer().add<Quad>(640, 1136, BLUE);
    const Bitmap picture = stage->capture({100, 200, 20, 30});
    EXPECT_EQ(picture.height, 30);
    EXPECT_EQ(picture.pixel(0, 0), 0xFFFF0000);
    EXPECT_EQ(picture.pixel(19, 10), 0xFFFFFFFF);
    // The native layer covers the whole stage on screen, although the capture above did not
    // contain it.
    EXPECT_EQ(pixel(100, 200), BLUE);
}

TEST_F(Drawing, RowsShareTheirDrawCallsWithoutChangingWhatCoversWhat) {
    const auto icon = solidTexture(20, 20, 0xFF00FF00);
    for (int row = 0; row < 100; ++row) {
        put<Quad>({0, row * 40.0}, 300, 40, RED);
        put<Image>({0, row * 40.0}, icon);
        put<Quad>({10, row * 40.0}, 20, 20, BLUE);
        put<TextField>({100, row * 40.0}, "Row", TextFormat{"Sans", 20});
    }
    const RenderStats stats = stage->batch();
    // Four hundred objects in four kinds need only four calls, because rows do not overlap and
    // like can be drawn with like. Within a row the order still counts, as the blue quad covers
    // part of the icon.
    EXPECT_EQ(stats.drawCalls, 4);
    // At 40 units a row, 1136 units show at most 29 rows. Those below the stage must add no
    // meshes.
    EXPECT_LE(stats.meshes, 29 * 4);
    expectPixels({{5, 365, GREEN}, {15, 365, BLUE}, {15, 390, RED}});
}

TEST_F(Drawing, NumbersThatAreNotFiniteDrawNothingAndHarmNothing) {
    // The odd values go into positions, sizes, angles, fonts and filters. The blue quad added
    // afterwards proves that drawing still works.
    for (const double odd : {std::nan(""), HUGE_VAL, -1e300}) {
        const auto group = put<Container>({odd, 50});
        group->add<Quad>(50, 50, RED)->setRotation(1);
        group->add<RingPolygon>(odd, 5, 0, 0, odd);
        group->add<RoundedRect>(odd, 50, 5);
        group->add<TextField>(odd, odd, "Text", TextFormat{"Sans", odd}, AutoSize::ShrinkToFit);
        group->setFilter(Filter::glow(RED, odd, odd));
        put<Quad>({500, 500}, 50, 50, RED)->setRotation(odd);
    }
    put<Quad>({0, 0}, 10, 10, BLUE);
    expectPixels({{5, 5, BLUE}, {20, 70, WHITE}});
    EXPECT_EQ(objectAt({20, 70}), stage.get());
}

TEST_F(Drawing, AnEmitterEmitsAtItsRateAndItsParticlesFlyAndDie) {
    const auto emitter = put<ParticleEmitter>({100, 100}, R"(<emitter maxParticles="20">
        <lifespan value="2"/> <speed value="100"/> <angle value="0"/> <gravity y="200"/>
        <startSize value="6"/> <endSize value="6"/> <startColor red="0" green="0"/>
    </emitter>)",
                                              solidTexture(2, 2, 0xFFFFFFFF));
    // Twenty particles living 2 s mean ten a second, so 0.95 s yields those due at 0, 0.1 and so
    // on up to 0.9.
    emitter->start(0.95);
    advance(1s);
    EXPECT_EQ(emitter->numParticles(), 10);
    EXPECT_FALSE(emitter->emitting());
    // After 1 s the first particle has flown 100 right and fallen 0.5 x 200 x 1 = 100. One aged
    // 0.5 s is at 50 and 25. Nothing is left on the straight line at y = 100.
    expectPixels({{200, 200, BLUE}, {150, 125, BLUE}, {200, 100, WHITE}});
    advance(2s);
    EXPECT_EQ(emitter->numParticles(), 0);

    // Markup that cannot be parsed gives an emitter that can be started but emits nothing.
    const auto broken = make<ParticleEmitter>("<emitter", nullptr);
    broken->start();
    advance(1s);
    EXPECT_EQ(broken->numParticles(), 0);
}

TEST(Texture, OutlivesItsContextAndIsDrawnAgainInTheNext) {
    Runtime runtime;
    const auto image = make<Image>(solidTexture(4, 4, 0x80FF0000));
    const auto reloaded = make<Image>(solidTexture(4, 4, 0x8000FF00));
    reloaded->setX(10);
    // The source is asked only when a later context needs the pixels again. The first display
    // therefore shows the green bitmap and the second the blue one.
    reloaded->texture()->surface()->setSource([] { return Bitmap(4, 4, 0x800000FF); });
    for (int context = 0; context < 2; ++context) {
        // Each pass ends by destroying its display, while the runtime and the images live on.
        TestDisplay display(runtime);
        display.stage->addChild(image);
        display.stage->addChild(reloaded);
        EXPECT_TRUE(sameColor(display.pixel(1, 1), 0xFF7F7F));
        EXPECT_TRUE(sameColor(display.pixel(11, 1), context == 0 ? 0x7FFF7F : 0x7F7FFF));
    }
}

}  // namespace
}  // namespace test
