// A frame sent whole onto the window keeps, from the frame before, the cells whose copies are the
// same: the window must show exactly what drawing the frame whole shows, and only cells that
// changed are drawn again.
#include "platform/display/OcclusionQueue.hpp"
#include "platform/display/ReadableTexture.hpp"
#include "platform/display/WindowBlitter.hpp"
#include "support/NoisePicture.hpp"

#include <cstdint>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

using platform::OcclusionQueue;
using platform::ReadableTexture;

namespace {

constexpr int W = 160;
constexpr int H = 120;
constexpr int CELLS = (W / OcclusionQueue::CELL) * ((H + OcclusionQueue::CELL - 1) / OcclusionQueue::CELL);

class KeptCells : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        window = SDL_CreateWindow("kept cells", 0, 0, W, H, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        ASSERT_TRUE(platform::WindowBlitter::works(renderer));
        queue.setDirect(true);
        queue.setCheckKeptCells(true);
    }

    void TearDown() override
    {
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // A readable picture of w × h, opaque or with half-transparent pixels.
    SDL_Texture* picture(int w, int h, bool opaque, std::uint32_t seed)
    {
        const std::vector<std::uint32_t> pixels = platform::test::noisePicture(w, h, opaque, seed);
        return ReadableTexture::create(renderer, w, h, pixels.data(), w * 4);
    }

    static OcclusionQueue::Copy copyOf(SDL_Texture* texture, int x, int y, int w, int h, SDL_BlendMode blend)
    {
        OcclusionQueue::Copy c;
        c.texture = texture;
        c.source = {0, 0, w, h};
        c.pixels = {x, y, w, h};
        c.blend = blend;
        return c;
    }

    // The frame: a clear, a wall over part of it, a sprite at x.
    void frame(SDL_Texture* wall, SDL_Texture* sprite, int x, bool cleared = true)
    {
        if (cleared) {
            OcclusionQueue::Copy clear;
            clear.pixels = {0, 0, W, H};
            clear.colour = {30, 20, 50, 255};
            queue.add(clear);
        }
        queue.add(copyOf(wall, 10, 20, 100, 70, SDL_BLENDMODE_NONE));
        queue.add(copyOf(sprite, x, 40, 24, 24, SDL_BLENDMODE_BLEND));
        const long long before = queue.keptCells();
        queue.sendFrame(renderer);
        kept = queue.keptCells() - before;
    }

    std::vector<Uint32> windowPixels()
    {
        SDL_RenderFlush(renderer);
        const SDL_Surface* s = SDL_GetWindowSurface(window);
        std::vector<Uint32> out;
        for (int y = 0; y < s->h; ++y) {
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x) {
                out.push_back(row[x] & 0xffffffu);
            }
        }
        return out;
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    OcclusionQueue queue;
    long long kept = 0;
};

TEST_F(KeptCells, OnlyCellsThatChangedAreDrawnAgain)
{
    SDL_Texture* wall = picture(100, 70, true, 1);
    SDL_Texture* sprite = picture(24, 24, false, 2);
    frame(wall, sprite, 30);
    EXPECT_EQ(kept, 0) << "the first frame is drawn whole";
    const std::vector<Uint32> first = windowPixels();

    frame(wall, sprite, 30);
    EXPECT_EQ(kept, CELLS) << "the same frame again draws nothing";
    EXPECT_EQ(windowPixels(), first);

    // The sprite moves 16 px right: the cells of its old and new places are drawn again, 3
    // columns and 2 rows of cells each, together 4 columns.
    frame(wall, sprite, 46);
    EXPECT_EQ(kept, CELLS - 4 * 2);
    EXPECT_NE(windowPixels(), first);

    // Another picture where the sprite was, of the same size at the same place.
    frame(wall, picture(24, 24, false, 3), 46);
    EXPECT_LT(kept, CELLS);
    EXPECT_GT(kept, CELLS / 2);
    EXPECT_EQ(queue.keptCellFaults(), 0);
}

TEST_F(KeptCells, AFrameNotWhollyHeldIsDrawnWhole)
{
    SDL_Texture* wall = picture(100, 70, true, 1);
    SDL_Texture* sprite = picture(24, 24, false, 2);
    frame(wall, sprite, 30);
    frame(wall, sprite, 30);
    ASSERT_EQ(kept, CELLS);

    // Part of the frame sent before its end (a texture freed, triangles drawn): this frame and its
    // cells are not known, the next is drawn whole.
    OcclusionQueue::Copy clear;
    clear.pixels = {0, 0, W, H};
    queue.add(clear);
    queue.send(renderer);
    frame(wall, sprite, 30);
    EXPECT_EQ(kept, 0);
    frame(wall, sprite, 30);
    EXPECT_EQ(kept, 0) << "the frame before was not all held";
    frame(wall, sprite, 30);
    EXPECT_EQ(kept, CELLS);

    // A window event: its pixels are no longer trusted.
    queue.forgetShownFrame();
    frame(wall, sprite, 30);
    EXPECT_EQ(kept, 0);

    // Without the clear, the frame does not paint every pixel: it is never kept.
    frame(wall, sprite, 30, false);
    frame(wall, sprite, 30, false);
    EXPECT_EQ(kept, 0);
    EXPECT_EQ(queue.keptCellFaults(), 0);
}

} // namespace
