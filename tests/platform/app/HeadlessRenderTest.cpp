/*
 * Draws small scenes through the real renderer without a visible window and checks the resulting
 * pixels. Each test builds display objects, adds them to the stage, steps a frame and only then
 * reads pixels back, because changes to the scene show only once a frame is drawn. In the default
 * window one stage point is one pixel; a smaller window or viewport scales the expected positions.
 * Most position checks pair the last pixel inside a shape with the first one outside it, so an
 * error of a single pixel is caught.
 */
#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/Font.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "support/HeadlessHarness.hpp"
#include "support/TempDir.hpp"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

using platform::Image;
using platform::Quad;
using platform::Sprite;
using platform::Texture;
using platform::test::HeadlessHarness;

namespace {

// Pixels are packed as 0xAARRGGBB, so red is the third byte from the bottom: 0xffff8000 gives red
// 255 and, with a shift of 8, green 128.
int red(std::uint32_t p)
{
    return (p >> 16) & 0xff;
}
int green(std::uint32_t p)
{
    return (p >> 8) & 0xff;
}

// A texture of width × 1 pixels whose left half is one colour and right half another (0xAARRGGBB).
std::shared_ptr<Texture> twoColours(int width, std::uint32_t left, std::uint32_t right)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    // With 32 bits per pixel and a single row, the pixels can be indexed by x alone and the row
    // pitch plays no part.
    auto* px = static_cast<std::uint32_t*>(s->pixels);
    for (int x = 0; x < width; ++x) {
        // A width of 40 makes pixels 0 to 19 the left colour and 20 to 39 the right one.
        px[x] = x < width / 2 ? left : right;
    }
    return std::make_shared<platform::ConcreteTexture>(s, 1.0);
}

std::string fontPath()
{
    const char* path = std::getenv("TOVI_TEST_FONT");
    return path ? path : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

} // namespace

TEST(HeadlessRender, TheStageIsStretchedToTheViewport)
{
    HeadlessHarness h(400, 300);
    auto quad = std::make_shared<Quad>(100, 50, 0xff0000);
    quad->setX(200);
    quad->setY(100);
    h.stage().addChild(quad);
    h.step();
    // Half the stage's size on both axes: (200, 100) lands on (100, 50), 50 × 25 pixels.
    EXPECT_EQ(h.pixel(100, 50), 0xffff0000u);
    // The quad covers columns 100 to 149 and rows 50 to 74, so this is its last pixel. The three
    // checks after it look just beyond its left, right and bottom edges.
    EXPECT_EQ(h.pixel(149, 74), 0xffff0000u);
    EXPECT_EQ(h.pixel(99, 50), 0xff000000u);
    EXPECT_EQ(h.pixel(150, 74), 0xff000000u);
    EXPECT_EQ(h.pixel(100, 75), 0xff000000u);

    // A viewport of the window's top half: x keeps its scale, y is halved again, and nothing is
    // drawn outside it.
    h.runtime().setViewport({0, 0, 400, 150});
    h.stage().setColor(0x0000ff);
    h.step();
    EXPECT_EQ(h.pixel(100, 25), 0xffff0000u);
    // The vertical scale is now 150 / 600 = 0.25, so the quad runs from y = 25 to 37.5. Row 37 is
    // only half covered, which is why rows 36 and 38 are tested instead.
    EXPECT_EQ(h.pixel(149, 36), 0xffff0000u);
    EXPECT_EQ(h.pixel(100, 38), 0xff0000ffu);
    // The inverse mapping uses each axis's own scale: 100 × 800 / 400 = 200 and 25 × 600 / 150 =
    // 100.
    EXPECT_EQ(h.runtime().windowToStage({100, 25}), (platform::Point{200, 100}));
}

TEST(HeadlessRender, AlphaRotationSmoothingAndBlendModes)
{
    HeadlessHarness h;
    // Half-transparent white over black.
    auto faded = std::make_shared<Quad>(20, 20, 0xffffff);
    faded->setAlpha(0.5);
    h.stage().addChild(faded);

    // A 40 × 1 bar, red then green, stretched to 40 × 10, turned by -pi/2 around its left middle
    // at (200, 200): it must point up, red at the bottom and green at the top.
    auto bar = std::make_shared<Image>(twoColours(40, 0xffff0000, 0xff00ff00));
    bar->setSmoothing("none");
    bar->setHeight(10);
    bar->setPivotX(0);
    // The pivot is given in the texture's own pixels, before stretching: 0.5 is the middle of its
    // single row, and ends up 5 points into the 10-point height.
    bar->setPivotY(0.5);
    bar->setX(200);
    bar->setY(200);
    bar->setRotation(-std::numbers::pi / 2);
    h.stage().addChild(bar);

    // Black to white over 100 pixels: sharp with "none", a blend in the middle with "bilinear".
    const auto ramp = twoColours(2, 0xff000000, 0xffffffff);
    auto sharp = std::make_shared<Image>(ramp);
    sharp->setSmoothing("none");
    sharp->setWidth(100);
    sharp->setHeight(10);
    sharp->setY(300);
    auto smooth = std::make_shared<Image>(ramp);
    smooth->setSmoothing("bilinear");
    smooth->setWidth(100);
    smooth->setHeight(10);
    smooth->setY(320);
    h.stage().addChild(sharp);
    h.stage().addChild(smooth);

    // Additive: red plus green makes yellow.
    auto redQuad = std::make_shared<Quad>(10, 10, 0xff0000);
    auto greenQuad = std::make_shared<Quad>(10, 10, 0x00ff00);
    redQuad->setX(500);
    greenQuad->setX(500);
    greenQuad->setBlendMode(platform::BlendMode::ADD);
    h.stage().addChild(redQuad);
    // The green quad has to be drawn second. It adds to what is already there, while the red one,
    // with normal blending, would simply cover it.
    h.stage().addChild(greenQuad);
    h.step();

    const auto half = h.pixel(10, 10);
    // White at alpha 0.5 over black is 255 × 0.5 = 127.5; the tolerance allows for rounding in the
    // blend.
    EXPECT_NEAR(red(half), 128, 2);
    EXPECT_NEAR(green(half), 128, 2);

    // Turned upright, the bar covers x from 195 to 205 and y from 160 to 200. Row 195 is 5 points
    // from the pivot, in the red half; row 165 is 35 points away, in the green half.
    EXPECT_EQ(h.pixel(200, 195), 0xffff0000u);
    EXPECT_EQ(h.pixel(200, 165), 0xff00ff00u);
    EXPECT_EQ(h.pixel(210, 180), 0xff000000u) << "nothing to the right of the upright bar";
    EXPECT_EQ(h.pixel(200, 155), 0xff000000u) << "nothing above its tip";

    EXPECT_EQ(h.pixel(45, 305), 0xff000000u);
    EXPECT_EQ(h.pixel(55, 305), 0xffffffffu);
    // Each of the two texture pixels is 50 points wide, with centres at 25 and 75. Column 50 lies
    // midway and should be a mid grey; the wide limits leave room for differences in filtering.
    const int middle = red(h.pixel(50, 325));
    EXPECT_GT(middle, 40);
    EXPECT_LT(middle, 215);

    EXPECT_EQ(h.pixel(505, 5), 0xffffff00u);
}

TEST(HeadlessRender, TrimmedRegionsAndScaledTexturesLandWhereTheirFramesSay)
{
    HeadlessHarness h;
    platform::test::TempDir dir;
    const auto sheet = Texture::fromFile(dir.writePng("sheet.png", 16, 16, 0xff00ff00));
    // Negative frame offsets place the 8 × 8 pixels at (4, 6) inside an empty 20 × 20 frame.
    platform::TextureAtlas atlas(sheet, R"(<TextureAtlas>
        <SubTexture name="trimmed" x="0" y="0" width="8" height="8" frameX="-4" frameY="-6" frameWidth="20" frameHeight="20"/>
        </TextureAtlas>)");
    auto image = std::make_shared<Image>(atlas.getTexture("trimmed"));
    image->setX(100);
    image->setY(100);
    h.stage().addChild(image);
    // Half-size pixels: 10 pixels of data are 20 points.
    auto half = std::make_shared<Image>(Texture::fromFile(dir.writePng("half.png", 10, 10, 0xffff0000), 0.5));
    half->setX(300);
    h.stage().addChild(half);
    h.step();

    // The image reports the width of the frame, not that of the trimmed data. With the image at
    // (100, 100), the data covers columns 104 to 111 and rows 106 to 113.
    EXPECT_DOUBLE_EQ(image->width(), 20);
    EXPECT_EQ(h.pixel(104, 106), 0xff00ff00u);
    EXPECT_EQ(h.pixel(111, 113), 0xff00ff00u);
    EXPECT_EQ(h.pixel(103, 106), 0xff000000u);
    EXPECT_EQ(h.pixel(112, 106), 0xff000000u);
    EXPECT_EQ(h.pixel(104, 105), 0xff000000u);

    EXPECT_EQ(h.pixel(319, 19), 0xffff0000u);
    EXPECT_EQ(h.pixel(320, 19), 0xff000000u);
}

TEST(HeadlessRender, AFlattenedContainerDrawsTheSamePixels)
{
    HeadlessHarness h;
    auto scene = std::make_shared<Sprite>();
    scene->setX(30);
    scene->setY(40);
    // The right half is itself translucent, so alpha from the texture is combined with the alpha
    // set on each image.
    const auto stripes = twoColours(8, 0xffff8000, 0x800080ff);
    for (int i = 0; i < 12; ++i) {
        auto image = std::make_shared<Image>(stripes);
        image->setSmoothing(i % 2 == 0 ? "none" : "bilinear");
        // These steps scatter the images but leave neighbours overlapping, so a cache that changed
        // the drawing order would change the blended colours.
        image->setX(i * 37 % 300);
        image->setY(i * 23 % 200);
        image->setWidth(60 + i * 3);
        image->setHeight(40);
        image->setAlpha(0.4 + 0.05 * i);
        if (i % 3 == 0) {
            // The sign is flipped after setWidth has worked out the scale. For the first image 60
            // / 8 = 7.5 becomes -7.5.
            image->setScaleX(-image->scaleX());
        }
        scene->addChild(image);
    }
    auto nested = std::make_shared<Sprite>();
    nested->setX(320);
    nested->setY(120);
    // This opaque quad sits between the translucent images and the translucent overlap, which
    // splits the cache into the three runs counted below.
    nested->addChild(std::make_shared<Quad>(50, 30, 0x20c020));
    auto overlap = std::make_shared<Quad>(30, 50, 0xc02020);
    overlap->setAlpha(0.6);
    overlap->setX(20);
    nested->addChild(overlap);
    scene->addChild(nested);
    h.stage().addChild(scene);

    h.step();
    const auto before = h.pixels();
    h.runtime().renderer().resetDrawCalls();

    scene->flatten();
    h.step();
    const auto flat = h.pixels();
    ASSERT_EQ(before.size(), flat.size());
    int worst = 0;
    for (std::size_t i = 0; i < flat.size(); ++i) {
        for (int shift : {0, 8, 16}) {
            // Channels are converted to int before subtracting, since an unsigned difference would
            // wrap round when the flattened pixel is the brighter one. Only blue, green and red
            // are compared.
            worst =
                std::max(worst, std::abs(int((before[i] >> shift) & 0xff) - int((flat[i] >> shift) & 0xff)));
        }
    }
    EXPECT_LE(worst, 2) << "largest channel difference";
    // Resetting after the first flattened frame means the count covers one frame drawn from the
    // finished cache, without the work of building it.
    h.runtime().renderer().resetDrawCalls();
    h.step();
    EXPECT_EQ(h.runtime().renderer().drawCalls(), 3)
        << "the cache: its blended pieces, then its opaque ones, then blended";

    // Changes under a flattened container show only once it is flattened again.
    overlap->setColor(0x0000ff);
    h.step();
    // No tolerance is needed here: the same cache drawn twice must give identical pixels, although
    // the overlap's colour has changed.
    EXPECT_EQ(h.pixels(), flat);
    scene->flatten();
    h.step();
    EXPECT_NE(h.pixels(), flat);
    scene->unflatten();
    h.step();
    EXPECT_GT(h.runtime().renderer().drawCalls(), 1);
}

TEST(HeadlessRender, TextFieldsAlignInTheirBox)
{
    HeadlessHarness h;
    const auto font = platform::Font::fromFile(fontPath());
    h.stage().setColor(0xffffff);
    auto topLeft = std::make_shared<platform::TextField>(200, 100, "Hi", font, 30, 0x000000, true);
    topLeft->setHAlign(platform::HAlign::LEFT);
    topLeft->setVAlign(platform::VAlign::TOP);
    auto centred = std::make_shared<platform::TextField>(200, 100, "Hi", font, 30, 0x000000);
    centred->setY(200);
    h.stage().addChild(topLeft);
    h.stage().addChild(centred);
    h.step();

    auto inkIn = [&](int x0, int y0, int x1, int y1) {
        int dark = 0;
        // The frame is read back once per call, before the loops. The area excludes x1 and y1, and
        // on the white stage a red value below 100 marks the black text.
        const auto px = h.pixels();
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                dark += red(px[static_cast<std::size_t>(y) * h.width() + x]) < 100 ? 1 : 0;
            }
        }
        return dark;
    };
    EXPECT_GT(inkIn(0, 0, 60, 40), 20);
    // The right half and, next, the lower half of the box must be free of ink, so text that is
    // centred or aligned to the other side fails.
    EXPECT_EQ(inkIn(100, 0, 200, 100), 0);
    EXPECT_EQ(inkIn(0, 50, 200, 100), 0);
    // The second box starts at y = 200, so its centre is (100, 250) and the text is looked for
    // around that point.
    EXPECT_GT(inkIn(70, 230, 130, 270), 20);
    EXPECT_EQ(inkIn(0, 200, 60, 300), 0);
    const auto box = centred->textBounds();
    // The bounds are relative to the field itself, so the expected centre is (100, 50) whatever
    // the field's position on the stage.
    EXPECT_NEAR(box.x + box.width / 2, 100, 1.0);
    EXPECT_NEAR(box.y + box.height / 2, 50, 1.0);

    platform::test::TempDir dir;
    const std::string missing = dir.file("nothing.ttf");
    try {
        platform::Font::fromFile(missing);
        // FAIL leaves the test by returning and not by throwing, so the handler below cannot
        // swallow it.
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("nothing.ttf\": file not found"), std::string::npos) << e.what();
    }
    const std::string junk = dir.write("junk.ttf", "not a font at all");
    try {
        platform::Font::fromFile(junk);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("junk.ttf\": not a readable font"), std::string::npos)
            << e.what();
    }
}

TEST(HeadlessRender, FramesSaveAsPng)
{
    HeadlessHarness h(64, 48);
    auto quad = std::make_shared<Quad>(400, 300, 0x00ff00);
    h.stage().addChild(quad);
    h.step();
    platform::test::TempDir dir;
    const std::string path = dir.file("frame.png");
    h.savePng(path);
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    // The saved picture has the size of the window, not that of the stage.
    EXPECT_EQ(loaded->w, 64);
    EXPECT_EQ(loaded->h, 48);
    SDL_FreeSurface(loaded);
    // Missing parent folders are not created; the save has to report the failure by throwing.
    EXPECT_THROW(h.savePng(dir.file("no/such/folder/frame.png")), std::runtime_error);
}

TEST(HeadlessRender, AFlattenedContainerIsRemadeAtANewWindowSize)
{
    HeadlessHarness h;
    auto layer = std::make_shared<Sprite>();
    auto quad = std::make_shared<Quad>(100, 50, 0xff0000);
    quad->setX(200);
    quad->setY(100);
    layer->addChild(quad);
    // Flattening comes before the layer is on the stage, so the cache must also work when it was
    // requested before any frame was drawn.
    layer->flatten();
    h.stage().addChild(layer);
    h.step();
    EXPECT_EQ(h.pixel(200, 100), 0xffff0000u);
    EXPECT_EQ(h.pixel(299, 149), 0xffff0000u);
    EXPECT_EQ(h.pixel(300, 149), 0xff000000u);

    // Halving the window halves each expected position. A cache kept from the old size would leave
    // the quad's edges in the wrong place.
    h.resizeWindow(400, 300);
    h.step();
    EXPECT_EQ(h.pixel(100, 50), 0xffff0000u);
    EXPECT_EQ(h.pixel(149, 74), 0xffff0000u);
    EXPECT_EQ(h.pixel(150, 74), 0xff000000u);
    EXPECT_EQ(h.pixel(99, 50), 0xff000000u);
}

TEST(HeadlessRender, MirroredImagesShowTheirRegionTurnedOver)
{
    // A region of a larger texture, its left half red and right half green, drawn at twice its
    // size and mirrored on one axis or both, tinted and faded or not: the copy that draws it must
    // take the region's own pixels and turn them over.
    HeadlessHarness h;
    const auto sheet = twoColours(40, 0xffff0000, 0xff00ff00);
    // The region takes sheet columns 10 to 29, ten red and ten green. Starting away from the
    // sheet's edge means that a copy which ignored the offset would put the colour change in the
    // wrong column.
    const auto region = Texture::fromTexture(sheet, {10.0, 0.0, 20.0, 1.0});
    struct Case {
        double scaleX;
        double scaleY;
        double alpha;
        bool redOnTheLeft;
    };
    // Only a negative x scale swaps the colours. The region is one row high, so mirroring it
    // vertically shows in its position alone.
    for (const Case c : {Case{2.0, 2.0, 1.0, true}, Case{-2.0, 2.0, 1.0, false}, Case{-2.0, -2.0, 1.0, false},
                         Case{2.0, -2.0, 0.5, true}, Case{-2.0, 2.0, 0.5, false}}) {
        SCOPED_TRACE("scale " + std::to_string(c.scaleX) + " × " + std::to_string(c.scaleY) + ", alpha " +
                     std::to_string(c.alpha));
        // The previous case's image must go first, or it would show through the faded ones.
        h.stage().removeChildren(true);
        auto image = std::make_shared<Image>(region);
        image->setSmoothing("none");
        image->setScaleX(c.scaleX);
        image->setScaleY(c.scaleY);
        image->setAlpha(c.alpha);
        // The 40 × 2 pixels land on [100, 140) × [50, 52) whichever way they face.
        image->setX(c.scaleX < 0 ? 140 : 100);
        // A negative scale draws back from the position, so the image starts at its far edge: 140
        // - 40 = 100 and 52 - 2 = 50.
        image->setY(c.scaleY < 0 ? 52 : 50);
        h.stage().addChild(image);
        h.step();
        // Over black a channel is either this value or 0; at alpha 0.5 it is 127.5 rounded to 128.
        const int full = static_cast<int>(std::lround(255 * c.alpha));
        for (const int y : {50, 51}) {
            EXPECT_EQ(red(h.pixel(101, y)), c.redOnTheLeft ? full : 0);
            EXPECT_EQ(green(h.pixel(101, y)), c.redOnTheLeft ? 0 : full);
            EXPECT_EQ(red(h.pixel(138, y)), c.redOnTheLeft ? 0 : full);
            // Each colour is 10 pixels drawn at twice the size, so columns 119 and 120 lie on
            // either side of the change. A shift by one column would fail here.
            EXPECT_EQ(green(h.pixel(119, y)), c.redOnTheLeft ? 0 : full) << "the middle";
            EXPECT_EQ(green(h.pixel(120, y)), c.redOnTheLeft ? full : 0) << "the middle";
        }
        EXPECT_EQ(h.pixel(99, 50), 0xff000000u);
        EXPECT_EQ(h.pixel(140, 50), 0xff000000u);
        EXPECT_EQ(h.pixel(120, 49), 0xff000000u);
        EXPECT_EQ(h.pixel(120, 52), 0xff000000u);
    }
}
