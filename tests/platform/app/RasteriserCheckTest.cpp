// Only OpenGL that runs on the CPU gives way to SDL's software renderer: a GPU's renderer string
// must never be taken for one, or real hardware would lose its GPU.
#include "platform/app/RasteriserCheck.hpp"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

using platform::RasteriserCheck;

// The strings are judged by content alone, so no OpenGL context is needed. The AMD row is the hard
// case: it contains "LLVM 15.0.6" just as the llvmpipe row does, so a match on "LLVM" would call a
// real GPU a CPU rasteriser. An empty string counts as not CPU.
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
    // The software renderer draws into this surface, so the test needs no window. The surface has
    // to outlive the renderer, which is why it is freed last.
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
    // Override priority beats a driver set in the environment, so the result does not depend on
    // the machine running the test.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_OVERRIDE);
    EXPECT_TRUE(RasteriserCheck::rendererChosenByUser());
    // An empty driver name counts as no choice.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "", SDL_HINT_OVERRIDE);
    EXPECT_FALSE(RasteriserCheck::rendererChosenByUser());
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

TEST(RasteriserCheck, AGpuIsPresentOnlyWithADeviceAGpuDriverDrawsThrough)
{
    const struct {
        const char* name;
        std::vector<std::string> nodes;
        bool gpu;
    } cases[] = {
        {"no devices", {"null", "tty0"}, false},     {"a DRI folder with no nodes", {"dri/by-path/x"}, false},
        {"a render node", {"dri/renderD128"}, true}, {"a card node only", {"dri/card0"}, true},
        {"NVIDIA's device", {"nvidia0"}, true},      {"WSL's GPU device", {"dxg"}, true},
    };
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "rasteriser-check-dev";
    for (const auto& c : cases) {
        // Without this, renderD128 from one row would still be there for the "card node only" row
        // and hide a failure.
        std::filesystem::remove_all(root);
        for (const std::string& node : c.nodes) {
            // An ofstream creates no folders, so "dri/card0" needs root/dri made first.
            std::filesystem::create_directories((root / node).parent_path());
            std::ofstream(root / node).put('\0');
        }
        EXPECT_EQ(RasteriserCheck::gpuPresent(root), c.gpu) << c.name;
    }
    std::filesystem::remove_all(root);
    EXPECT_FALSE(RasteriserCheck::gpuPresent(root)) << "no folder at all";
}
