/*
 * Renders SVG clips into an offscreen window and checks the colours of single pixels, the spread
 * of drawn text and how often a piece is rasterised. The tests build a VectorScene, change its
 * clip tree, step the harness and only then read pixels, because a read returns the last frame
 * drawn. Some clips come from the fixture folder by name, and others are added to the library from
 * SVG text inside the test. Scales and offsets are simple enough that a clip point can be turned
 * into a window pixel by hand.
 */
#include "VectorScene.hpp"
#include "platform/display/Quad.hpp"
#include "platform/vector/Shape.hpp"
#include "platform/vector/TextField.hpp"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::test::VectorScene;

// Colours are 0xRRGGBB without alpha, the form VectorScene::rgb returns. BLACK is also what a
// window pixel reads where nothing is drawn.
constexpr std::uint32_t RED = 0xff0000;
constexpr std::uint32_t BLUE = 0x0000ff;
constexpr std::uint32_t GREEN = 0x00ff00;
constexpr std::uint32_t WHITE = 0xffffff;
constexpr std::uint32_t BLACK = 0x000000;
constexpr std::uint32_t YELLOW = 0xffff00;

// Where the fixture's parts are, in clip units: the button's centre, the panel's square.
struct Probe {
    double x;
    double y;
    std::uint32_t rgb;
};
constexpr Probe FRAME_ONE[] = {
    {10, 10, RED}, {50, 50, BLUE}, {150, 50, WHITE}, {190, 10, RED}, {35, 55, BLUE}};

void expectProbes(VectorScene& scene, double scale, double ox, double oy)
{
    for (const Probe& p : FRAME_ONE) {
        // The cast drops the fraction. At scale 2 with offset (200, 150), clip point (35, 55) is
        // read at pixel (270, 260).
        const int x = static_cast<int>(ox + p.x * scale);
        const int y = static_cast<int>(oy + p.y * scale);
        EXPECT_EQ(scene.rgb(x, y), p.rgb)
            << "clip point (" << p.x << ", " << p.y << ") at pixel " << x << ", " << y;
    }
}

TEST(VectorRender, TheClipShowsWhereItStandsAtTwoWindowSizes)
{
    VectorScene scene(800, 600);
    auto clip = scene.add("Prueba");
    // Stretched to the window's width, as the loading clip is.
    auto layout = [&] {
        // An 800 × 600 window gives scale 2 at (200, 150), and 400 × 300 gives scale 1 at (100,
        // 75); the expectProbes calls below repeat these numbers.
        clip->setScale(scene.stage().stageWidth() / 400.0);
        clip->setX(scene.stage().stageWidth() / 4.0);
        clip->setY(scene.stage().stageHeight() / 4.0);
    };
    layout();
    scene.harness.step();
    expectProbes(scene, 2.0, 200.0, 150.0);
    EXPECT_EQ(scene.rgb(100, 100), 0x000000) << "outside the clip the window shows the GPU layer";

    scene.harness.resizeWindow(400, 300);
    // This frame runs before layout so that the stage reports the new size; the next one draws the
    // clip laid out for it.
    scene.harness.step();
    ASSERT_EQ(scene.stage().stageWidth(), 400);
    layout();
    scene.harness.step();
    expectProbes(scene, 1.0, 100.0, 75.0);

    clip->clip("boton")->gotoAndStop(2);
    clip->clip("panel.icono")->gotoAndStop("negro");
    scene.harness.step();
    // With scale 1 and offset (100, 75), pixel (150, 125) is clip point (50, 50), on the button,
    // and (250, 125) is (150, 50), on the panel's square.
    EXPECT_EQ(scene.rgb(150, 125), GREEN);
    EXPECT_EQ(scene.rgb(250, 125), BLACK);

    clip->gotoAndStop("dos");
    scene.harness.step();
    EXPECT_EQ(scene.rgb(150, 125), YELLOW) << "frame two covers frame one's place, the guide never shows";
    EXPECT_EQ(scene.rgb(290, 170), YELLOW);
}

TEST(VectorRender, DrawsAboveTheGpuLayerWithAlphaAndVisibility)
{
    VectorScene scene(400, 300);
    auto quad = std::make_shared<platform::Quad>(800, 600, 0x336699);
    scene.harness.stage().addChild(quad);
    auto clip = scene.add("Prueba");
    scene.harness.step();
    EXPECT_EQ(scene.rgb(10, 10), RED);
    EXPECT_EQ(scene.rgb(300, 200), 0x336699);

    clip->setAlpha(0.5);
    scene.harness.step();
    const std::uint32_t mixed = scene.rgb(10, 10);
    // Half-opaque red over 0x336699 gives (255 + 51) / 2 = 153 in the red channel and (0 + 153) /
    // 2 = 76 in the blue one; the margin of 2 allows for rounding.
    EXPECT_NEAR(static_cast<int>(mixed >> 16), (0xff + 0x33) / 2, 2);
    EXPECT_NEAR(static_cast<int>(mixed & 0xff), 0x99 / 2, 2);

    clip->setAlpha(1.0);
    clip->child("boton")->setVisible(false);
    scene.harness.step();
    // This point was blue with the button shown, so red here is the background behind it.
    EXPECT_EQ(scene.rgb(50, 50), RED);
    clip->setVisible(false);
    scene.harness.step();
    EXPECT_EQ(scene.rgb(10, 10), 0x336699);
}

TEST(VectorRender, ArtIsDrawnAgainOnlyWhenItChanges)
{
    VectorScene scene(400, 300);
    auto clip = scene.add("Prueba");
    auto background = std::dynamic_pointer_cast<platform::vector::Shape>(clip->getChildAt(0));
    auto texto = clip->textField("texto");
    // The cast gives null when the first child is no Shape, and the lines below dereference it, so
    // the test has to stop here.
    ASSERT_NE(background, nullptr);
    scene.harness.step(3);
    // Three frames but one rasterisation: unchanged art is kept from frame to frame.
    EXPECT_EQ(background->rasterisations(), 1u);
    EXPECT_EQ(texto->rasterisations(), 1u);

    texto->setText("12.300");
    scene.harness.step(2);
    EXPECT_EQ(background->rasterisations(), 1u) << "a text change redraws the text alone";
    EXPECT_EQ(texto->rasterisations(), 2u);

    clip->setX(10);
    scene.harness.step();
    // Moving the parent clip is enough to have the background drawn again, which takes its count
    // from 1 to 2.
    EXPECT_EQ(background->rasterisations(), 2u);
    scene.harness.resizeWindow(300, 200);
    scene.harness.step();
    EXPECT_EQ(background->rasterisations(), 3u) << "a new window size draws everything again";
}

TEST(VectorRender, ATextFieldShowsTheTextTheCodeSets)
{
    VectorScene scene(400, 300);
    auto clip = scene.add("Prueba");
    auto texto = clip->textField("texto");
    // No frame has run yet, so the bounds must follow setText at once, without a step in between.
    const auto before = texto->getBounds(nullptr);
    texto->setText("1.234.567\nsegunda");
    const auto after = texto->getBounds(nullptr);
    EXPECT_GT(after.width, before.width * 1.5);
    EXPECT_GT(after.height, before.height * 1.5) << "two lines";
    EXPECT_NEAR(after.x, before.x, 1.0) << "the sample's position is kept";
    scene.harness.step();
    // White text on the red background: pixels with some green belong to the glyphs.
    int inked = 0;
    for (int x = static_cast<int>(after.x); x < static_cast<int>(after.right()); ++x) {
        for (int y = static_cast<int>(after.y); y < static_cast<int>(after.bottom()); ++y) {
            // Pure red has no green and white has 0xff, so the limit of 0x80 counts pixels that a
            // glyph covers by about half or more.
            inked += ((scene.rgb(x, y) >> 8) & 0xff) > 0x80 ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 60);
}

} // namespace

namespace {

// The window pixel at clip point (x, y) of a clip placed at the origin with these scales.
std::uint32_t at(VectorScene& scene, double sx, double sy, double x, double y)
{
    // At scales 1.6 × 1.2, clip point (92, 30) is pixel (147, 36), the fraction of 147.2 being
    // dropped.
    return scene.rgb(static_cast<int>(x * sx), static_cast<int>(y * sy));
}

TEST(VectorRender, GroupOpacityAndMasksDrawAsInTheFile)
{
    struct Case {
        double sx;
        double sy;
    };
    for (const Case c : {Case{1.0, 1.0}, Case{1.6, 1.2}, Case{0.5, 0.5}}) {
        VectorScene scene(640, 240);
        auto clip = scene.add("Efectos");
        clip->setScaleX(c.sx);
        clip->setScaleY(c.sy);
        scene.harness.step();
        const std::uint32_t dimmed = at(scene, c.sx, c.sy, 30, 30);
        EXPECT_NEAR(static_cast<int>(dimmed >> 16), 0x80, 3)
            << "half-opaque red, at " << c.sx << " x " << c.sy;
        // Green and blue must be exactly zero, since neither the red art nor the black behind it
        // has any.
        EXPECT_EQ(dimmed & 0xffff, 0u);
        EXPECT_EQ(at(scene, c.sx, c.sy, 70, 30), BLUE) << "the mask shows the left half, at " << c.sx;
        EXPECT_EQ(at(scene, c.sx, c.sy, 92, 30), BLACK) << "and hides the right half, at " << c.sx;
    }
}

// The columns and rows of the window that the text field's glyphs cover: left, top, right, bottom.
struct Ink {
    // The start values are swapped extremes, so the first inked pixel sets all four. With no ink
    // at all, width() is -1 + 1 - 1048576, a negative number that fails the width check in the
    // test below.
    int left = 1 << 20;
    int top = 1 << 20;
    int right = -1;
    int bottom = -1;
    // right and bottom are inclusive, hence the + 1: ink in columns 10 to 19 is 10 wide with its
    // middle at 15.
    double middle() const { return (left + right + 1) / 2.0; }
    int width() const { return right + 1 - left; }
    int height() const { return bottom + 1 - top; }
};

// Any pixel that isn't black counts as ink, so the caller must hide everything but the text first.
Ink inkOf(VectorScene& scene)
{
    Ink ink;
    // The frame is fetched once here, as scene.rgb would read the whole of it again for each
    // pixel.
    const std::vector<std::uint32_t> pixels = scene.harness.pixels();
    const int width = scene.harness.width();
    for (int y = 0; y < scene.harness.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            if ((pixels[static_cast<std::size_t>(y) * width + x] & 0xffffff) != BLACK) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
    }
    return ink;
}

TEST(VectorRender, TextKeepsItsPlaceAndShapeWhenStretchedUnevenly)
{
    // The game stretches overlays by (width / 800, height / 600): on a wide screen more across than
    // down. The score is centred on its position and must stay whole and centred.
    VectorScene scene(640, 240);
    auto clip = scene.add("Efectos");
    for (const auto& child : clip->children()) {
        child->setVisible(child->name() == "txtPuntos");
    }
    scene.harness.step();
    const Ink plain = inkOf(scene);
    ASSERT_GT(plain.width(), 60);
    EXPECT_NEAR(plain.middle(), 200.0, 2.0);

    struct Case {
        double sx;
        double sy;
    };
    for (const Case c : {Case{1.6, 1.2}, Case{1.2, 1.6}, Case{2.4, 1.0}}) {
        clip->setScaleX(c.sx);
        clip->setScaleY(c.sy);
        scene.harness.step();
        const Ink stretched = inkOf(scene);
        // The clip's origin stays at the window's corner, so scaling moves the text's centre from
        // 200 to 200 × sx, which is 320 at 1.6. The margins grow with the scale because a
        // one-pixel rounding in the plain measurement is multiplied by it.
        EXPECT_NEAR(stretched.middle(), 200.0 * c.sx, 2.0 + c.sx) << c.sx << " x " << c.sy;
        EXPECT_NEAR(stretched.width(), plain.width() * c.sx, 2.0 + 2 * c.sx) << c.sx << " x " << c.sy;
        EXPECT_NEAR(stretched.height(), plain.height() * c.sy, 2.0 + 2 * c.sy) << c.sx << " x " << c.sy;
        EXPECT_NEAR(stretched.bottom + 1, (plain.bottom + 1) * c.sy, 1.0 + c.sy) << "the baseline stays";
    }
}

TEST(VectorRender, APieceStretchedFarMoreOneWayIsDrawnWithinTheScreensMeans)
{
    // Stretched 1,000 times across and squeezed to a hundredth down, the piece once asked for a
    // picture of 800 × 2 million pixels first, which cairo refused.
    VectorScene scene(800, 600);
    scene.layer->library().add("Estirado", R"svg(<svg xmlns="http://www.w3.org/2000/svg"
        xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape">
      <g inkscape:groupmode="layer" inkscape:label="f">
        <rect x="0" y="0" width="10" height="2000" fill="#00ff00"/>
      </g></svg>)svg");
    auto clip = scene.add("Estirado");
    clip->setScaleX(1000.0);
    clip->setScaleY(0.01);
    scene.harness.step();
    // The rectangle becomes 10,000 × 20 pixels, so pixel (400, 10) lies inside it, at (0.4, 1000)
    // in the file's own units.
    EXPECT_EQ(scene.rgb(400, 10), 0x00ff00u);
}

} // namespace

namespace {

TEST(VectorRender, EachPieceFindsTheDefinitionsItUses)
{
    // Pieces carry only what they refer to, followed through gradients that build on others,
    // clip paths, placements of plain groups, and symbols that place symbols.
    VectorScene scene(200, 100);
    // verde has no stops of its own and takes them from base; exterior places interior 5 units in
    // on both axes.
    scene.layer->library().add("Definiciones", R"svg(<svg xmlns="http://www.w3.org/2000/svg"
        xmlns:xlink="http://www.w3.org/1999/xlink" xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape">
      <defs>
        <linearGradient id="base"><stop offset="0" stop-color="#00ff00"/><stop offset="1" stop-color="#00ff00"/></linearGradient>
        <linearGradient id="verde" xlink:href="#base"/>
        <clipPath id="recorte"><rect width="20" height="40"/></clipPath>
        <symbol id="interior" style="overflow:visible"><rect width="10" height="10" fill="#0000ff"/></symbol>
        <symbol id="exterior"><use xlink:href="#interior" x="5" y="5"/></symbol>
        <symbol id="sinUso"><rect width="10" height="10" fill="#ffffff"/></symbol>
      </defs>
      <rect width="40" height="40" style="fill:url(#verde)" clip-path="url('#recorte')"/>
      <g id="pieza"><rect x="50" width="10" height="10" fill="#ff0000"/></g>
      <use xlink:href="#pieza" y="20"/>
      <g inkscape:label="caja" transform="translate(100,0)"><use inkscape:label="icono" xlink:href="#exterior"/></g>
    </svg>)svg");
    scene.add("Definiciones");
    scene.harness.step();
    struct Spot {
        int x;
        int y;
        std::uint32_t rgb;
    };
    // In order: the gradient fill inside the 20-wide clip path, the same rectangle beyond it,
    // pieza where it stands, its copy 20 lower, the nested symbol covering 105 to 115 across, and
    // the gap left by its offset of 5.
    for (const Spot p : {Spot{10, 10, GREEN}, Spot{30, 10, BLACK}, Spot{55, 5, RED}, Spot{55, 25, RED},
                         Spot{110, 10, BLUE}, Spot{102, 2, BLACK}}) {
        EXPECT_EQ(scene.rgb(p.x, p.y), p.rgb) << p.x << ", " << p.y;
    }
}

} // namespace
