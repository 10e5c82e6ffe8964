#pragma once

#include <string>
#include <string_view>
#include <vector>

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

    // The argument that asks the game's program to print its default GL renderer and end.
    static constexpr std::string_view PRINT_ARGUMENT = "--gl-renderer";

    // Whether the renderer SDL picks by default for a window is OpenGL on the CPU, as told by the
    // probe command (see WindowOptions::glRendererProbe); false when it fails or prints nothing.
    static bool defaultOpenGlRunsOnCpu(const std::vector<std::string>& probe);

    // The GL_RENDERER of SDL's default renderer on a hidden window of one pixel (empty when that
    // is not OpenGL). Initialises and ends SDL's video itself: for the probe's own process.
    static std::string defaultGlRenderer();

    // Whether the user named the renderer (SDL_RENDER_DRIVER): then it is kept, whatever it runs on.
    static bool rendererChosenByUser();
};

} // namespace platform
