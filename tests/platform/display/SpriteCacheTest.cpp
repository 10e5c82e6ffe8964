// A flattened sprite larger than one cache chunk: drawn the same, within the GPU's limits, and
// with only a few chunks held when it is far larger than the view.
#include "platform/display/Quad.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Sprite.hpp"
#include "support/HeadlessHarness.hpp"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using platform::Quad;
using platform::Sprite;
using platform::test::HeadlessHarness;

namespace {

// A strip of quads 64 points wide in three colours, as wide and tall as asked.
std::shared_ptr<Sprite> stripes(int width, int height)
{
    auto sprite = std::make_shared<Sprite>();
    const std::uint32_t colours[] = {0xc04020, 0x20a040, 0x3050d0};
    for (int x = 0, i = 0; x < width; x += 64, ++i) {
        auto quad = std::make_shared<Quad>(64, height - (i % 5) * 40, colours[i % 3]);
        quad->setX(x);
        quad->setY((i % 5) * 40);
        sprite->addChild(quad);
    }
    return sprite;
}

// The frame with the sprite drawn child by child, then flattened.
std::pair<std::vector<std::uint32_t>, std::vector<std::uint32_t>> bothWays(HeadlessHarness& h, Sprite& sprite)
{
    sprite.unflatten();
    h.step();
    auto plain = h.pixels();
    sprite.flatten();
    h.step();
    return {plain, h.pixels()};
}

} // namespace

TEST(SpriteCache, ASpriteWiderThanAChunkIsMadeWholeAndDrawsTheSame)
{
    HeadlessHarness h;
    auto sprite = stripes(2500, 300);
    sprite->setX(-900); // chunk edges at screen x 124 and 1148
    sprite->setY(100);
    h.stage().addChild(sprite);
    const auto [plain, flat] = bothWays(h, *sprite);
    EXPECT_EQ(plain, flat);
    EXPECT_EQ(sprite->cachedChunks(), 3);
    h.runtime().renderer().resetDrawCalls();
    h.step();
    // Two chunks in view, each in six runs of pieces: over the stripes' ragged top the blocks
    // with nothing in them are left out and those cut by a stripe's edge blended, while the
    // opaque blocks are copied. The chunk out of view is not drawn.
    EXPECT_EQ(h.runtime().renderer().drawCalls(), 12);

    // The whole look is frozen at the first draw, the chunk out of view included.
    const auto before = h.pixels();
    std::static_pointer_cast<Quad>(sprite->getChildAt(-1))->setColor(0xffffff);
    sprite->setX(-1800);
    h.step();
    sprite->setX(-900);
    h.step();
    EXPECT_EQ(h.pixels(), before);
}

TEST(SpriteCache, AStageWideLayerHoldsOnlyTheChunksNearTheView)
{
    HeadlessHarness h;
    // As wide and tall as a flattened layer of a stage map: 404 × 27 cells of 32 pixels.
    auto layer = stripes(404 * 32, 27 * 32);
    layer->setY(-180);
    h.stage().addChild(layer);
    for (const double x : {0.0, -6000.0, -12128.0}) {
        layer->setX(x);
        const auto [plain, flat] = bothWays(h, *layer);
        EXPECT_EQ(plain, flat) << "camera " << -x;
        EXPECT_LE(layer->cachedChunks(), 2) << "camera " << -x;
    }
    // Scrolling across the whole layer keeps at most three chunks, whose pixels stay within
    // three chunks of 1024 × 864.
    std::size_t most = 0;
    for (int x = 0; x < 12128; x += 64) {
        layer->setX(-x);
        h.step();
        most = std::max(most, layer->cachedPixels());
    }
    EXPECT_LE(most, 3u * 1024 * 864);
    EXPECT_GT(most, 0u);
}

TEST(SpriteCache, AChunkKeepsOnlyTheBoundsOfWhatItShows)
{
    // Two small quads far apart in a sprite of one chunk, and one in the next chunk: each chunk
    // keeps the bounds of its quads, drawn where they were.
    HeadlessHarness h;
    auto sprite = std::make_shared<Sprite>();
    for (const auto& [x, y] : {std::pair{10, 20}, std::pair{300, 200}, std::pair{1100, 40}}) {
        auto quad = std::make_shared<Quad>(30, 10, 0x40c0a0);
        quad->setX(x);
        quad->setY(y);
        sprite->addChild(quad);
    }
    sprite->setX(-500);
    h.stage().addChild(sprite);
    const auto [plain, flat] = bothWays(h, *sprite);
    EXPECT_EQ(plain, flat);
    EXPECT_EQ(sprite->cachedChunks(), 2);
    // (10..330) × (20..210) in the first chunk, 30 × 10 in the second.
    EXPECT_EQ(sprite->cachedPixels(), 320u * 190 + 30u * 10);
}

TEST(SpriteCache, TheFirstFrameAtANewScaleIsAlreadyACopyOfTheCache)
{
    // The cache is made at the scale it is first drawn at, and that frame shows it as every later
    // one does: pixel for pixel, not filtered as for a scale it was not made at.
    HeadlessHarness h;
    auto sprite = stripes(700, 300);
    sprite->setScaleX(1.37);
    sprite->setScaleY(1.37);
    sprite->setX(13.6);
    h.stage().addChild(sprite);
    sprite->flatten();
    h.step();
    const auto first = h.pixels();
    h.step();
    EXPECT_EQ(h.pixels(), first);
}

TEST(SpriteCache, OpaqueRowsReplaceWhatIsUnderThemAndTheRestBlends)
{
    // Over a white stage: a flattened sprite whose top rows are half transparent and whose lower
    // rows are opaque, drawn at full opacity and then faded. Copied or blended, each row shows as
    // the sprite drawn child by child shows it.
    HeadlessHarness h;
    h.stage().setColor(0xffffff);
    auto sprite = std::make_shared<Sprite>();
    auto glass = std::make_shared<Quad>(200, 40, 0x2040c0);
    glass->setAlpha(0.5);
    auto wall = std::make_shared<Quad>(200, 60, 0xc04020);
    wall->setY(40);
    sprite->addChild(glass);
    sprite->addChild(wall);
    sprite->setX(30);
    sprite->setY(20);
    h.stage().addChild(sprite);
    for (const double alpha : {1.0, 0.6}) {
        sprite->setAlpha(alpha);
        const auto [plain, flat] = bothWays(h, *sprite);
        int worst = 0;
        for (std::size_t i = 0; i < flat.size(); ++i) {
            for (const int shift : {0, 8, 16}) {
                worst = std::max(worst,
                                 std::abs(int((plain[i] >> shift) & 0xff) - int((flat[i] >> shift) & 0xff)));
            }
        }
        EXPECT_LE(worst, 2) << "alpha " << alpha << ": largest channel difference";
    }
}
