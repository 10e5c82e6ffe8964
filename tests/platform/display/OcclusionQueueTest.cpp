// Copies held back for the window and sent together must leave exactly the pixels of drawing
// each in order: only what a later opaque copy paints over may be left out.
#include "platform/display/OcclusionQueue.hpp"

#include <cstdint>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

using platform::OcclusionQueue;

namespace {

constexpr int W = 160;
constexpr int H = 120;

struct Target {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::vector<SDL_Texture*> textures;

    ~Target()
    {
        for (SDL_Texture* t : textures) {
            SDL_DestroyTexture(t);
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    // A picture of w × h, opaque or with a ragged, half-transparent edge.
    SDL_Texture* picture(int w, int h, bool opaque, std::uint32_t seed)
    {
        std::vector<Uint32> pixels(static_cast<std::size_t>(w) * h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const Uint32 v = (static_cast<Uint32>(x * 7 + y * 13) ^ seed) * 2654435761u;
                const Uint32 a = opaque ? 255u : ((x + y) % 5 == 0 ? 0u : (v >> 24) | 0x40u);
                pixels[static_cast<std::size_t>(y) * w + x] = a << 24 | (v & 0xffffff);
            }
        }
        SDL_Texture* t =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
        textures.push_back(t);
        return t;
    }

    std::vector<Uint32> pixels()
    {
        SDL_RenderFlush(renderer);
        const auto* p = static_cast<const Uint32*>(surface->pixels);
        return {p, p + W * H};
    }
};

OcclusionQueue::Copy copyOf(SDL_Texture* texture, int x, int y, int w, int h, SDL_BlendMode blend,
                            Uint8 alpha = 255)
{
    OcclusionQueue::Copy c;
    c.texture = texture;
    c.source = {0, 0, w, h};
    c.pixels = {x, y, w, h};
    c.blend = blend;
    c.colour = {255, 255, 255, alpha};
    return c;
}

OcclusionQueue::Copy fill(Uint8 r, Uint8 g, Uint8 b)
{
    OcclusionQueue::Copy c;
    c.pixels = {0, 0, W, H};
    c.colour = {r, g, b, 255};
    return c;
}

} // namespace

TEST(OcclusionQueue, SendsThePixelsOfDrawingEachCopyInOrder)
{
    Target held;
    Target direct;
    const auto scene = [](Target& t) {
        SDL_Texture* backdrop = t.picture(W, H, true, 1);
        SDL_Texture* wall = t.picture(100, 70, true, 2);
        SDL_Texture* sprite = t.picture(40, 30, false, 3);
        SDL_Texture* stretched = t.picture(10, 10, false, 4);
        std::vector<OcclusionQueue::Copy> copies{fill(20, 30, 40),
                                                 copyOf(backdrop, 0, 0, W, H, SDL_BLENDMODE_NONE),
                                                 copyOf(sprite, 5, 7, 40, 30, SDL_BLENDMODE_BLEND),
                                                 copyOf(wall, 37, 21, 100, 70, SDL_BLENDMODE_NONE),
                                                 copyOf(sprite, 50, 40, 40, 30, SDL_BLENDMODE_BLEND, 128),
                                                 copyOf(wall, -30, 90, 100, 70, SDL_BLENDMODE_NONE)};
        // Stretched from 10 × 10: never cut, only left out when wholly painted over.
        OcclusionQueue::Copy scaled = copyOf(stretched, 60, 30, 30, 30, SDL_BLENDMODE_BLEND);
        scaled.source = {0, 0, 10, 10};
        copies.insert(copies.begin() + 3, scaled);
        OcclusionQueue::Copy clipped = copyOf(sprite, 120, 80, 40, 30, SDL_BLENDMODE_BLEND);
        clipped.clipped = true;
        clipped.clip = {125, 85, 20, 20};
        copies.push_back(clipped);
        return copies;
    };

    OcclusionQueue queue;
    for (const auto& c : scene(held)) {
        queue.add(c);
    }
    queue.send(held.renderer);
    EXPECT_TRUE(queue.empty());

    OcclusionQueue one;
    for (const auto& c : scene(direct)) {
        // One at a time: nothing later to paint over it.
        one.add(c);
        one.send(direct.renderer);
    }
    EXPECT_EQ(one.pixelsLeftOut(), 0);

    EXPECT_EQ(held.pixels(), direct.pixels());
    // The clear wholly (its last row of cells is cut by the window's edge), and the backdrop
    // under the 5 × 3 cells the first wall covers whole.
    EXPECT_GE(queue.pixelsLeftOut(), W * H + 15 * OcclusionQueue::CELL * OcclusionQueue::CELL);
}
