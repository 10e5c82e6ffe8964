/*
 * Checks the atlas builder on small drawn frames whose size and position are known in advance.
 * block() draws a frame, build() takes the frames over and packs them, and region() finds a result
 * by name, so the tests do not depend on the order of the regions. The tests cover trimming,
 * extruded edges and spacing, repeatable output, and the errors for frames that cannot be packed.
 */
#include "support/AtlasBuilder.hpp"

#include "support/ToolError.hpp"

#include <gtest/gtest.h>

namespace {

using tools::AtlasBuilder;
using tools::AtlasFrame;
using tools::Raster;

constexpr std::uint32_t kRed = 0xffff0000u;
constexpr std::uint32_t kBlue = 0xff0000ffu;

// A canvas with one opaque block; each corner of the block gets its own colour to check orientation.
AtlasFrame block(const std::string& name, int cw, int ch, int bx, int by, int bw, int bh,
                 std::uint32_t colour, bool trim = true)
{
    AtlasFrame f;
    f.name = name;
    f.canvas = Raster(cw, ch);
    for (int y = by; y < by + bh; ++y) {
        for (int x = bx; x < bx + bw; ++x) {
            f.canvas.setPixel(x, y, colour);
        }
    }
    // Only the top-left corner is marked, which is enough to notice a shifted or flipped copy. The
    // mark is set even for a block of no size, so such a canvas still has one opaque pixel.
    f.canvas.setPixel(bx, by, 0xff00ff00u);
    f.frameWidth = cw;
    f.frameHeight = ch;
    f.trim = trim;
    return f;
}

// Returns a reference into the atlas, so the atlas must outlive it. A missing name throws, which
// fails the test with the name in the message.
const tools::AtlasRegion& region(const tools::Atlas& atlas, const std::string& name)
{
    for (const auto& r : atlas.regions) {
        if (r.name == name) {
            return r;
        }
    }
    throw std::runtime_error("no region " + name);
}

TEST(AtlasBuilder, TrimsToTheDrawingAndRecordsTheCanvasAsFrame)
{
    std::vector<AtlasFrame> frames;
    frames.push_back(block("a0000", 40, 30, 5, 7, 10, 6, kRed));
    frames.push_back(block("tiles", 64, 32, 0, 0, 64, 32, kBlue, false));
    frames.push_back(block("empty", 20, 20, 0, 0, 0, 0, kRed));
    tools::Atlas atlas = AtlasBuilder::build(std::move(frames), "test");

    const auto& a = region(atlas, "a0000");
    EXPECT_EQ(a.width, 10);
    EXPECT_EQ(a.height, 6);
    ASSERT_TRUE(a.hasFrame);
    // The frame offset is the block's position negated: the drawing starts at (5, 7) on its
    // canvas, so seen from the trimmed region the canvas starts at (-5, -7).
    EXPECT_EQ(a.frameX, -5);
    EXPECT_EQ(a.frameY, -7);
    EXPECT_EQ(a.frameWidth, 40);
    EXPECT_EQ(a.frameHeight, 30);
    // The region's first pixel is the block's marked top-left corner.
    EXPECT_EQ(atlas.picture.pixel(a.x, a.y), 0xff00ff00u);
    EXPECT_EQ(atlas.picture.pixel(a.x + 9, a.y + 5), kRed);

    const auto& t = region(atlas, "tiles");
    // With trim off the region is the whole canvas and there is no frame to record, so the XML
    // below has no frame attributes.
    EXPECT_FALSE(t.hasFrame);
    EXPECT_EQ(t.width, 64);
    EXPECT_EQ(t.height, 32);

    const auto& e = region(atlas, "empty");
    // The one pixel left is the corner mark that block() sets at (0, 0).
    EXPECT_EQ(e.width, 1);
    EXPECT_EQ(e.height, 1);

    const std::string xml = AtlasBuilder::xml(atlas, "Hoja.png");
    EXPECT_NE(xml.find("<TextureAtlas imagePath=\"Hoja.png\">"), std::string::npos);
    EXPECT_NE(xml.find("<SubTexture name=\"a0000\" x=\"" + std::to_string(a.x) + "\" y=\"" +
                       std::to_string(a.y) +
                       "\" width=\"10\" height=\"6\" frameX=\"-5\" frameY=\"-7\" frameWidth=\"40\" "
                       "frameHeight=\"30\"/>"),
              std::string::npos);
    EXPECT_NE(xml.find("<SubTexture name=\"tiles\" x=\"" + std::to_string(t.x) + "\" y=\"" +
                       std::to_string(t.y) + "\" width=\"64\" height=\"32\"/>"),
              std::string::npos);
}

TEST(AtlasBuilder, ExtrudesEdgesAndKeepsNeighboursApart)
{
    std::vector<AtlasFrame> frames;
    for (int i = 0; i < 12; ++i) {
        frames.push_back(
            block("f" + std::to_string(i), 30, 30, 0, 0, 10 + i, 8 + (i % 3) * 5, i % 2 ? kRed : kBlue));
        frames.back().extrude = 2;
        frames.back().pad = 3;
    }
    tools::Atlas atlas = AtlasBuilder::build(std::move(frames), "test");
    for (const auto& r : atlas.regions) {
        // Every pixel in the extruded ring repeats the nearest edge pixel of the region.
        for (int y = r.y - 2; y < r.y + r.height + 2; ++y) {
            for (int x = r.x - 2; x < r.x + r.width + 2; ++x) {
                // Clamping gives the nearest pixel of the region, and for a pixel inside it the
                // pixel itself. With r.x = 10 and a width of 12, x = 8 reads column 10 and x = 23
                // reads column 21.
                const int sx = std::clamp(x, r.x, r.x + r.width - 1);
                const int sy = std::clamp(y, r.y, r.y + r.height - 1);
                ASSERT_GE(x, 0);
                ASSERT_GE(y, 0);
                ASSERT_EQ(atlas.picture.pixel(x, y), atlas.picture.pixel(sx, sy))
                    << r.name << " at " << x << "," << y;
            }
        }
        // Extruded rings of two regions never touch: at least `pad` pixels lie between them.
        for (const auto& o : atlas.regions) {
            if (&o == &r) {
                continue;
            }
            // Here 2 is the ring and 3 the pad. A region ending at x = 20 has its ring up to 22
            // and its pad up to 25, so the next ring may start at 25 and its region at 27. Being
            // apart on one axis is enough.
            const bool apartX = r.x + r.width + 2 + 3 <= o.x - 2 || o.x + o.width + 2 + 3 <= r.x - 2;
            const bool apartY = r.y + r.height + 2 + 3 <= o.y - 2 || o.y + o.height + 2 + 3 <= r.y - 2;
            EXPECT_TRUE(apartX || apartY) << r.name << " and " << o.name;
        }
    }
}

TEST(AtlasBuilder, SameFramesGiveTheSameAtlas)
{
    auto make = [] {
        std::vector<AtlasFrame> frames;
        for (int i = 0; i < 20; ++i) {
            frames.push_back(block("r" + std::to_string(19 - i), 50, 50, i, i % 7, 20 + i, 30 - i, kRed));
        }
        return AtlasBuilder::build(std::move(frames), "test");
    };
    tools::Atlas a = make();
    tools::Atlas b = make();
    EXPECT_EQ(AtlasBuilder::xml(a, "x.png"), AtlasBuilder::xml(b, "x.png"));
    // The sizes are asserted first because the loops below read both pictures within the bounds of
    // the first.
    ASSERT_EQ(a.picture.width(), b.picture.width());
    ASSERT_EQ(a.picture.height(), b.picture.height());
    for (int y = 0; y < a.picture.height(); ++y) {
        for (int x = 0; x < a.picture.width(); ++x) {
            ASSERT_EQ(a.picture.pixel(x, y), b.picture.pixel(x, y));
        }
    }
}

TEST(AtlasBuilder, RefusesWhatCannotFitOrIsNamedTwice)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> sizes;
        bool sameName;
        const char* message;
    };
    // Each 2500 x 2500 frame would fit alone, but two side by side need 5000 pixels, more than
    // 4096, so there it is the packing that fails. The width of 4100 is over the limit by itself.
    const Case cases[] = {
        {"one frame wider than an atlas", {{4100, 10}}, false, "larger than an atlas may be"},
        {"too many frames", std::vector<std::pair<int, int>>(5, {2500, 2500}), false,
         "do not fit in one 4096 x 4096"},
        {"a name used twice", {{10, 10}, {10, 10}}, true, "two regions are named"},
    };
    for (const Case& c : cases) {
        std::vector<AtlasFrame> frames;
        int i = 0;
        for (auto [w, h] : c.sizes) {
            // The block fills its canvas, so trimming cannot shrink a frame below the size the
            // case asks for.
            frames.push_back(block(c.sameName ? "x" : "x" + std::to_string(i++), w, h, 0, 0, w, h, kRed));
        }
        try {
            AtlasBuilder::build(std::move(frames), "Hoja/sheet.json");
            ADD_FAILURE() << c.what;
        } catch (const tools::ToolError& e) {
            EXPECT_NE(std::string(e.what()).find("Hoja/sheet.json: "), std::string::npos) << c.what;
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

} // namespace
