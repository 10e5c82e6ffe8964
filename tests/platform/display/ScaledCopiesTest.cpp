// On SDL's software renderer a stretched or mirrored quad is drawn from a copy scaled once: the
// pixels must be those SDL draws from the texture itself, and the copies must neither outlive
// their texture nor outgrow their budget.
#include "platform/display/GpuTexture.hpp"
#include "platform/display/Matrix.hpp"
#include "platform/display/Renderer.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

using platform::BlendMode;
using platform::GpuTexture;
using platform::Matrix;
using platform::Rectangle;
using platform::Renderer;
using platform::Smoothing;

namespace {

constexpr int TARGET_W = 200;
constexpr int TARGET_H = 150;
constexpr int PICTURE_W = 40;
constexpr int PICTURE_H = 30;

// A software renderer drawing into a surface, with a picture whose edges fade out.
struct Canvas {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, TARGET_W, TARGET_H, 32, SDL_PIXELFORMAT_ARGB8888);
    Renderer renderer{SDL_CreateSoftwareRenderer(surface)};
    GpuTexture picture;

    Canvas()
    {
        std::vector<Uint32> pixels(PICTURE_W * PICTURE_H);
        for (int y = 0; y < PICTURE_H; ++y) {
            for (int x = 0; x < PICTURE_W; ++x) {
                // Distance to the nearest border: alpha goes 0, 60, 120, 180 over the outer four
                // pixels and is 255 inside. The colours stay within a byte (x * 6 reaches 234, y *
                // 8 reaches 232) and grow along each axis, so a picture drawn the wrong way round
                // shows as a difference.
                const int edge = std::min({x, y, PICTURE_W - 1 - x, PICTURE_H - 1 - y});
                const Uint32 a = edge >= 4 ? 255 : static_cast<Uint32>(edge * 60);
                pixels[y * PICTURE_W + x] =
                    a << 24 | Uint32(x * 6) << 16 | Uint32(y * 8) << 8 | Uint32((x + y) * 3);
            }
        }
        SDL_Texture* t = SDL_CreateTexture(renderer.sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           PICTURE_W, PICTURE_H);
        SDL_UpdateTexture(t, nullptr, pixels.data(), PICTURE_W * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        picture = GpuTexture(renderer, t);
    }
    ~Canvas()
    {
        // What the renderer still holds back is drawn when its textures go: before the surface.
        picture.reset();
        SDL_FreeSurface(surface);
    }

    void background()
    {
        // Everything still waiting must reach the surface first, in the renderer, among its held
        // copies and in SDL's own queue; otherwise it would be drawn later, over the new
        // background.
        renderer.flush();
        renderer.sendHeldCopies();
        SDL_RenderFlush(renderer.sdl());
        auto* p = static_cast<Uint32*>(surface->pixels);
        for (int i = 0; i < TARGET_W * TARGET_H; ++i) {
            // Scattered colours that depend on i alone, so both drawings of a case start on the
            // same pixels: the product wraps at 32 bits, and i = 1 gives 0xff9e3779.
            p[i] = 0xff000000u | Uint32(i * 2654435761u >> 8 & 0xffffff);
        }
    }

    std::vector<Uint32> pixels()
    {
        renderer.flush();
        renderer.sendHeldCopies();
        SDL_RenderFlush(renderer.sdl());
        const auto* p = static_cast<const Uint32*>(surface->pixels);
        return {p, p + TARGET_W * TARGET_H};
    }
};

// Compares byte by byte, alpha included: 0xff102030 against 0xff132030 gives 3. The bytes become
// int before the subtraction, which would wrap in unsigned arithmetic. b must be at least as long
// as a.
int largestDifference(const std::vector<Uint32>& a, const std::vector<Uint32>& b)
{
    int largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (int shift = 0; shift < 32; shift += 8) {
            largest = std::max(largest, std::abs(int(a[i] >> shift & 0xff) - int(b[i] >> shift & 0xff)));
        }
    }
    return largest;
}

// x and y are where the picture's own corner (0, 0) lands; with a negative scale the picture
// extends left of x or above y.
struct Case {
    const char* name;
    double x, y, scaleX, scaleY;
    Smoothing smoothing;
    std::uint32_t rgb;
    double alpha;
};

} // namespace

TEST(ScaledCopies, StretchedAndMirroredQuadsDrawTheSamePixelsAsSdl)
{
    const Case cases[] = {
        {"stretched 1.6, nearest", 10.3, 20.7, 1.6, 1.6, Smoothing::NONE, 0xffffff, 1.0},
        {"stretched 1.6, bilinear", 10.3, 20.7, 1.6, 1.6, Smoothing::BILINEAR, 0xffffff, 1.0},
        {"shrunk, tinted and faded", 50.0, 40.0, 0.7, 0.9, Smoothing::BILINEAR, 0x80ff40, 0.5},
        {"mirrored, 1:1", 120.0, 30.0, -1.0, 1.0, Smoothing::NONE, 0xffffff, 1.0},
        {"mirrored and stretched", 150.0, 30.0, -1.6, 1.6, Smoothing::NONE, 0xffffff, 0.8},
        {"upside down, bilinear", 60.0, 140.0, 2.0, -2.0, Smoothing::BILINEAR, 0xffffff, 1.0},
    };
    Canvas canvas;
    SDL_Texture* texture = canvas.picture.get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas.background();
        canvas.renderer.drawQuad(Matrix::scaling(c.scaleX, c.scaleY).then(Matrix::translation(c.x, c.y)),
                                 {0.0, 0.0, double(PICTURE_W), double(PICTURE_H)}, texture,
                                 {0.0, 0.0, 1.0, 1.0}, c.rgb, c.alpha, BlendMode::NORMAL, c.smoothing);
        const auto copied = canvas.pixels();

        canvas.background();
        SDL_SetTextureScaleMode(texture,
                                c.smoothing == Smoothing::NONE ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_SetTextureColorMod(texture, c.rgb >> 16 & 0xff, c.rgb >> 8 & 0xff, c.rgb & 0xff);
        SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(std::lround(c.alpha * 255)));
        // The corners as the quad's vertices hold them, in floats, each edge on a whole pixel.
        const auto edge = [](double at) { return std::trunc(static_cast<float>(at)); };
        // Stretched 1.6 from 10.3, the edges are 10.3 and 74.3, cut to 10 and 74: 64 pixels wide.
        const float left = edge(c.x);
        const float top = edge(c.y);
        const float right = edge(c.x + PICTURE_W * c.scaleX);
        const float bottom = edge(c.y + PICTURE_H * c.scaleY);
        // The two corners may come in either order when mirrored: upside down, top is 140 and
        // bottom 140 - 60 = 80, so the rectangle starts at 80 and is 60 tall, and the mirroring is
        // left to the flip flags.
        const SDL_FRect target{std::min(left, right), std::min(top, bottom), std::abs(right - left),
                               std::abs(bottom - top)};
        const int flip = (c.scaleX < 0 ? SDL_FLIP_HORIZONTAL : 0) | (c.scaleY < 0 ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(canvas.renderer.sdl(), texture, nullptr, &target, 0.0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
        const auto direct = canvas.pixels();
        // These stay on the texture until changed, so they are put back before the next case.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);

        // SDL's blenders for stretched and for plain copies round half-covered pixels apart by a
        // level or two; anything more is a different picture.
        EXPECT_LE(largestDifference(copied, direct), 2);
    }
    // One copy for each case: the first two differ only in smoothing and still count as two, and
    // the mirrored quad needs one even at its own size.
    EXPECT_EQ(canvas.renderer.scaledCopies().count(), std::size(cases));
}

TEST(ScaledCopies, StretchedQuadsThatMeetLeaveNoPixelBetweenThem)
{
    // The chunks of a cache stretched 1.57 times, a row of them and a column: each ends where the
    // next begins, between two pixels.
    Canvas canvas;
    const Uint32 white = 0xffffffffu;
    SDL_Texture* t =
        SDL_CreateTexture(canvas.renderer.sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 8, 8);
    const std::vector<Uint32> solid(64, white);
    SDL_UpdateTexture(t, nullptr, solid.data(), 8 * 4);
    // Made after canvas and so destroyed before it, while the renderer it belongs to is still
    // there.
    GpuTexture chunk(canvas.renderer, t);
    canvas.background();
    const double scale = 1.57;
    const double side = 8 * scale;
    const auto draw = [&](double x, double y) {
        canvas.renderer.drawQuad(Matrix::scaling(scale, scale).then(Matrix::translation(x, y)),
                                 {0.0, 0.0, 8.0, 8.0}, chunk.get(), {0.0, 0.0, 1.0, 1.0}, 0xffffff, 1.0,
                                 BlendMode::NORMAL, Smoothing::NONE);
    };
    for (int i = 0; i < 10; ++i) {
        // The first edges fall at 10.3, 22.86 and 35.42. Cut to whole pixels they are 10, 22 and
        // 35, so the quads are 12 and 13 wide; 12 for both would leave column 34 bare.
        draw(10.3 + i * side, 5.45);
        draw(180.2, 10.45 + i * side);
    }
    const auto pixels = canvas.pixels();
    // From the first pixel wholly inside to just short of the row's end at 135.9, along row 8,
    // which lies within the quads' 5.45 to 18.01.
    for (int x = 11; x < 10 + int(10 * side); ++x) {
        SCOPED_TRACE(x);
        ASSERT_EQ(pixels[8 * TARGET_W + x], white);
    }
    for (int y = 11; y < 10 + int(10 * side); ++y) {
        SCOPED_TRACE(y);
        ASSERT_EQ(pixels[y * TARGET_W + 185], white);
    }
}

TEST(ScaledCopies, ATexturesCopiesGoWithIt)
{
    Canvas canvas;
    const auto draw = [&canvas](double scale) {
        canvas.renderer.drawQuad(Matrix::scaling(scale, scale),
                                 {0.0, 0.0, double(PICTURE_W), double(PICTURE_H)}, canvas.picture.get(),
                                 {0.0, 0.0, 1.0, 1.0}, 0xffffff, 1.0, BlendMode::NORMAL, Smoothing::NONE);
        canvas.renderer.flush();
    };
    draw(1.0);
    EXPECT_EQ(canvas.renderer.scaledCopies().count(), 0u) << "a plain copy needs none";
    // The second draw at 2.0 must find the first one's copy: three stretched draws, two sizes, two
    // copies.
    draw(2.0);
    draw(2.0);
    draw(3.0);
    EXPECT_EQ(canvas.renderer.scaledCopies().count(), 2u);
    // ~Canvas resets the picture a second time, so resetting an emptied one must do no harm.
    canvas.picture.reset();
    EXPECT_EQ(canvas.renderer.scaledCopies().count(), 0u);
    EXPECT_EQ(canvas.renderer.scaledCopies().bytes(), 0u);
}

TEST(ScaledCopies, CopiesStayWithinTheirBudgetLettingGoOfTheLeastRecentlyDrawn)
{
    Canvas canvas;
    const auto& copies = canvas.renderer.scaledCopies();
    // Each copy some 4 to 5 MiB: four of them are more than the budget holds.
    for (const double scale : {30.0, 31.0, 32.0, 30.0, 33.0, 34.0}) {
        // 30, 31 and 32 fit together, and drawing 30 again makes 31 the oldest. 33 then pushes out
        // 31, and 34 pushes out 32; were the order that of making, 30 would have gone first.
        canvas.renderer.drawQuad(Matrix::scaling(scale, scale),
                                 {0.0, 0.0, double(PICTURE_W), double(PICTURE_H)}, canvas.picture.get(),
                                 {0.0, 0.0, 1.0, 1.0}, 0xffffff, 1.0, BlendMode::NORMAL, Smoothing::NONE);
        canvas.renderer.flush();
        EXPECT_LE(copies.bytes(), copies.budget());
    }
    EXPECT_EQ(copies.count(), 3u) << "34, 33 and 30, drawn last";
}
