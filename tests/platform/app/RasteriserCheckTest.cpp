// Only OpenGL that runs on the CPU gives way to SDL's software renderer: a GPU's renderer string
// must never be taken for one, or real hardware would lose its GPU.
#include "platform/app/RasteriserCheck.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

using platform::RasteriserCheck;

TEST(RasteriserCheck, TellsCpuRasterisersFromGpus)
{
    const struct {
        const char* glRenderer;
        bool cpu;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa X11 swrast", true},
        {"Apple Software Renderer", true},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"virgl (ANGLE)", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RasteriserCheck::runsOnCpu(c.glRenderer), c.cpu) << c.glRenderer;
    }
}

TEST(RasteriserCheck, ASoftwareRendererIsNotOpenGl)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    EXPECT_FALSE(RasteriserCheck::openGlOnCpu(renderer));
    EXPECT_FALSE(RasteriserCheck::openGlOnCpu(nullptr));
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

TEST(RasteriserCheck, ARendererNamedByTheUserIsKept)
{
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_OVERRIDE);
    EXPECT_TRUE(RasteriserCheck::rendererChosenByUser());
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "", SDL_HINT_OVERRIDE);
    EXPECT_FALSE(RasteriserCheck::rendererChosenByUser());
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}
