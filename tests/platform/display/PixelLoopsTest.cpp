// The window's pixel loops must give every bit SDL's own blitter gives for the same copy: the
// frames drawn through them are then the frames SDL would have drawn.
#include "platform/display/PixelLoops.hpp"

#include <cstdint>
#include <random>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

using platform::PixelLoops;

namespace {

// Odd sizes, so that the pixels left over by the loops' fours are covered too.
constexpr int W = 37;
constexpr int H = 9;

// One way of copying, given twice: blend sets SDL's blitter and mode the loops, and the two must
// name the same operation or the comparison means nothing. The tint goes to both sides.
struct Case {
    const char* name;
    SDL_BlendMode blend;
    PixelLoops::Mode mode;
    PixelLoops::Tint tint;
};

// alphaRuns forces the alpha by the pixel's place: of every 32 pixels, 8 are clear, 8 solid and 16
// left random. As a row has 37 pixels, each row starts 5 pixels further into the pattern than the
// one above, so the runs begin at different places in the loops' fours.
std::vector<Uint32> randomPixels(std::mt19937& rng, bool alphaRuns)
{
    std::vector<Uint32> pixels(static_cast<std::size_t>(W) * H);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        Uint32 p = rng();
        if (alphaRuns) {
            // Runs of clear and of solid pixels, which the loops take by shortcuts, among mixed ones.
            const std::size_t run = (i / 8) % 4;
            p = run == 0 ? p & 0x00ffffffu : run == 1 ? p | 0xff000000u : p;
        }
        pixels[i] = p;
    }
    return pixels;
}

TEST(PixelLoops, CopiesGiveTheBitsOfSdlsBlitter)
{
    const Case cases[] = {
        {"opaque", SDL_BLENDMODE_NONE, PixelLoops::Mode::REPLACE, {}},
        {"opaque, faded", SDL_BLENDMODE_NONE, PixelLoops::Mode::REPLACE, {255, 255, 255, 90}},
        {"opaque, tinted", SDL_BLENDMODE_NONE, PixelLoops::Mode::REPLACE, {200, 77, 13, 255}},
        {"blended", SDL_BLENDMODE_BLEND, PixelLoops::Mode::BLEND, {}},
        {"blended, faded", SDL_BLENDMODE_BLEND, PixelLoops::Mode::BLEND, {255, 255, 255, 150}},
        {"blended, tinted", SDL_BLENDMODE_BLEND, PixelLoops::Mode::BLEND, {255, 0, 128, 255}},
        {"blended, tinted and faded", SDL_BLENDMODE_BLEND, PixelLoops::Mode::BLEND, {30, 240, 99, 1}},
        {"added", SDL_BLENDMODE_ADD, PixelLoops::Mode::ADD, {}},
        {"added, tinted and faded", SDL_BLENDMODE_ADD, PixelLoops::Mode::ADD, {250, 128, 7, 200}},
    };
    // A fixed seed, drawn from throughout the test, gives each case its own pixels and the same
    // ones on every run.
    std::mt19937 rng(7);
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(source, nullptr);
    ASSERT_NE(frame, nullptr);
    for (const Case& c : cases) {
        for (const bool alphaRuns : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (alphaRuns ? ", runs of clear and solid pixels" : ""));
            const std::vector<Uint32> src = randomPixels(rng, alphaRuns);
            const std::vector<Uint32> under = randomPixels(rng, false);
            // Both surfaces have 32 bits a pixel, so their rows follow one another without padding
            // and one run of W * H pixels fills them.
            std::copy(src.begin(), src.end(), static_cast<Uint32*>(source->pixels));
            std::copy(under.begin(), under.end(), static_cast<Uint32*>(frame->pixels));
            // The surface keeps these settings from case to case, and one made with an alpha
            // channel starts out blending, so all three are set each time, for the plain copies
            // too.
            SDL_SetSurfaceBlendMode(source, c.blend);
            SDL_SetSurfaceColorMod(source, c.tint.r, c.tint.g, c.tint.b);
            SDL_SetSurfaceAlphaMod(source, c.tint.a);
            ASSERT_EQ(SDL_BlitSurface(source, nullptr, frame, nullptr), 0);
            const auto* sdl = static_cast<const Uint32*>(frame->pixels);

            std::vector<Uint32> ours = under;
            PixelLoops::copy(src.data(), W, ours.data(), W, W, H, c.mode, c.tint);
            int differing = 0;
            for (std::size_t i = 0; i < ours.size(); ++i) {
                // Counts each differing pixel but describes only the first three: differing++ is
                // reached only when the two differ.
                if (ours[i] != sdl[i] && differing++ < 3) {
                    ADD_FAILURE() << "pixel " << i << std::hex << ": " << src[i] << " on " << under[i]
                                  << " gives " << ours[i] << ", SDL " << sdl[i];
                }
            }
            EXPECT_EQ(differing, 0);
        }
    }
    SDL_FreeSurface(frame);
    SDL_FreeSurface(source);
}

TEST(PixelLoops, CopiesAndFillsStayInsideTheirRectangle)
{
    // A 5 × 3 copy and a 3 × 2 fill inside a larger frame, pitches wider than the rows.
    constexpr int FW = 12;
    constexpr int FH = 6;
    std::vector<Uint32> frame(FW * FH, 0x00123456u);
    const std::vector<Uint32> picture(8 * 3, 0xff00ff00u);
    // Pitches count pixels, not bytes: the copy starts at column 2 of row 1 and steps 8 in the
    // picture and 12 in the frame. Five pixels a row make one four and one left over, and the
    // fill's three are fewer than four.
    PixelLoops::copy(picture.data(), 8, frame.data() + FW + 2, FW, 5, 3, PixelLoops::Mode::BLEND, {});
    PixelLoops::fill(frame.data() + 4 * FW + 8, FW, 3, 2, 0x00abcdefu);
    for (int y = 0; y < FH; ++y) {
        for (int x = 0; x < FW; ++x) {
            const bool copied = x >= 2 && x < 7 && y >= 1 && y < 4;
            const bool filled = x >= 8 && x < 11 && y >= 4 && y < 6;
            const Uint32 want = copied ? 0xff00ff00u : filled ? 0x00abcdefu : 0x00123456u;
            EXPECT_EQ(frame[y * FW + x], want) << "at " << x << ", " << y;
        }
    }
}

} // namespace
