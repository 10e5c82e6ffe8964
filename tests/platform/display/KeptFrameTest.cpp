// Through the GPU (OpenGL, here Mesa's rasteriser behind the offscreen driver), the frame is kept
// in a texture and only its changed cells drawn again: the window must show what drawing the frame
// whole shows.
#include "platform/display/KeptFrame.hpp"

#include "platform/display/Renderer.hpp"
#include "support/NoisePicture.hpp"

#include <cstdint>
#include <memory>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

using platform::BlendMode;
using platform::Matrix;
using platform::Rectangle;
using platform::Renderer;
using platform::Smoothing;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool LEAK_CHECKED = true;
#elif defined(__has_feature)
constexpr bool LEAK_CHECKED = __has_feature(address_sanitizer);
#else
constexpr bool LEAK_CHECKED = false;
#endif

constexpr int W = 160;
constexpr int H = 120;

class KeptFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (LEAK_CHECKED) {
            // Mesa's GL driver and LLVM leave blocks behind as they are unloaded, which the leak
            // checker of a sanitizer build reports (without names: the libraries are gone).
            GTEST_SKIP() << "OpenGL is not tried under the leak checker";
        }
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("kept frame", 0, 0, W, H, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        SDL_Renderer* sdl =
            window != nullptr
                ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
                : nullptr;
        if (sdl == nullptr) {
            GTEST_SKIP() << "no OpenGL renderer here: " << SDL_GetError();
        }
        renderer = std::make_unique<Renderer>(sdl);
        if (renderer->keptFrame() == nullptr) {
            GTEST_SKIP() << "the renderer made is SDL's software one";
        }
        renderer->keptFrame()->setCheckKeptCells(true);
    }

    void TearDown() override
    {
        if (LEAK_CHECKED) {
            return;
        }
        renderer.reset();
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Texture* picture(int w, int h, bool opaque, std::uint32_t seed)
    {
        const std::vector<std::uint32_t> pixels = platform::test::noisePicture(w, h, opaque, seed);
        return renderer->createTexture(w, h, pixels.data(), w * 4);
    }

    void quad(SDL_Texture* texture, double x, double y, double w, double h, BlendMode blend,
              double alpha = 1.0)
    {
        renderer->drawQuad(Matrix::translation(x, y), {0.0, 0.0, w, h}, texture, {0.0, 0.0, 1.0, 1.0},
                           0xffffff, alpha, blend, Smoothing::NONE);
    }

    // A clear, an opaque wall, a sprite at x faded to alpha, a turned one, a clipped one; then shown.
    std::vector<Uint32> frame(SDL_Texture* wall, SDL_Texture* sprite, double x, double alpha = 0.8)
    {
        const long long before = renderer->keptFrame()->keptCells();
        renderer->clear(0x1e1432);
        quad(wall, 10, 20, 100, 70, BlendMode::NONE);
        quad(sprite, x, 40.5, 24, 24, BlendMode::NORMAL, alpha);
        Matrix turned = Matrix::rotation(0.5).then(Matrix::translation(120, 10));
        renderer->drawQuad(turned, {0.0, 0.0, 20.0, 20.0}, sprite, {0.0, 0.0, 1.0, 1.0}, 0xff8040, 1.0,
                           BlendMode::NORMAL, Smoothing::BILINEAR);
        renderer->setClip({130.0, 80.0, 20.0, 20.0});
        quad(sprite, 125, 75, 24, 24, BlendMode::NORMAL);
        renderer->setClip({});
        renderer->sendFrame();
        kept = renderer->keptFrame()->keptCells() - before;
        std::vector<Uint32> pixels(static_cast<std::size_t>(W) * H);
        SDL_RenderReadPixels(renderer->sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), W * 4);
        SDL_RenderPresent(renderer->sdl());
        return pixels;
    }

    SDL_Window* window = nullptr;
    std::unique_ptr<Renderer> renderer;
    long long kept = 0;
};

TEST_F(KeptFrameTest, OnlyChangedCellsAreDrawnAndTheWindowShowsTheWholeFrame)
{
    SDL_Texture* wall = picture(100, 70, true, 1);
    SDL_Texture* sprite = picture(24, 24, false, 2);
    const std::vector<Uint32> first = frame(wall, sprite, 30.25);
    EXPECT_EQ(kept, 0);
    const std::vector<Uint32> again = frame(wall, sprite, 30.25);
    const long long cells = (W / 16) * ((H + 15) / 16);
    EXPECT_EQ(kept, cells) << "the same frame again draws nothing";
    EXPECT_EQ(again, first);

    const std::vector<Uint32> moved = frame(wall, sprite, 47.75);
    EXPECT_GT(kept, cells / 2);
    EXPECT_LT(kept, cells);
    EXPECT_NE(moved, first);
    // Back where it was: the pixels of the first frame again, drawn only where it moved.
    EXPECT_EQ(frame(wall, sprite, 30.25), first);
    // Faded more where it stands: the same place, other pixels.
    EXPECT_NE(frame(wall, sprite, 30.25, 0.5), first);
    EXPECT_LT(kept, cells);
    EXPECT_EQ(renderer->keptFrame()->keptCellFaults(), 0);
}

TEST_F(KeptFrameTest, AFrameSentInPartsOrAfterAWindowEventIsDrawnWhole)
{
    SDL_Texture* wall = picture(100, 70, true, 1);
    SDL_Texture* sprite = picture(24, 24, false, 2);
    const std::vector<Uint32> first = frame(wall, sprite, 30.25);
    frame(wall, sprite, 30.25);
    ASSERT_GT(kept, 0);

    // A part sent before the frame's end (here: the window's pixels read).
    renderer->clear(0x000000);
    renderer->sendHeldCopies();
    EXPECT_EQ(frame(wall, sprite, 30.25), first);
    EXPECT_EQ(kept, 0);

    renderer->forgetShownFrame();
    EXPECT_EQ(frame(wall, sprite, 30.25), first);
    EXPECT_EQ(kept, 0);
    frame(wall, sprite, 30.25);
    EXPECT_GT(kept, 0);
    EXPECT_EQ(renderer->keptFrame()->keptCellFaults(), 0);
}

} // namespace
