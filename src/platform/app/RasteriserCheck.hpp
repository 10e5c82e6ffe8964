#pragma once

#include <filesystem>
#include <string_view>

struct SDL_Renderer;

namespace platform {

// Tells an OpenGL renderer that runs on the CPU (Mesa's llvmpipe or softpipe, a "Software
// Rasterizer") from one on a GPU. On the CPU SDL's own software renderer draws the same pictures
// for a fraction of the work: it blends only what is drawn, where a software GL rasterises every
// triangle through its whole pipeline, then copies the frame out again.
class RasteriserCheck final {
public:
    // Whether a GL_RENDERER string names a rasteriser that runs on the CPU.
    static bool runsOnCpu(std::string_view glRenderer);

    // Whether renderer draws through OpenGL on the CPU. Reads GL_RENDERER from the context that
    // renderer made current on its window; false for any renderer that is not OpenGL.
    static bool openGlOnCpu(SDL_Renderer* renderer);

    // Whether the machine has a device a GPU driver draws through (a DRM node, NVIDIA's or WSL's
    // GPU device) under dev. Without one, whatever OpenGL there is runs on the CPU, so it need
    // not even be loaded to be told.
    static bool gpuPresent(const std::filesystem::path& dev = "/dev");

    // Whether the user named the renderer (SDL_RENDER_DRIVER): then it is kept, whatever it runs on.
    static bool rendererChosenByUser();
};

} // namespace platform
