#pragma once

#include <string>
#include <vector>

namespace platform {

// How the window of a back end is made.
struct WindowOptions {
    std::string title = "Tovi Dedavuvu";
    // Size in pixels.
    int width = 800;
    int height = 600;
    bool resizable = true;
    bool vsync = true;
    // A program, with its arguments, that prints the GL_RENDERER of the renderer SDL picks by
    // default (the game's own program run with RasteriserCheck::PRINT_ARGUMENT). When that names
    // a rasteriser on the CPU and the user named no renderer, the window takes SDL's software
    // renderer. It runs in a process of its own so that OpenGL's libraries, which stay loaded
    // once opened, never weigh on the game. Empty: SDL's default renderer is kept.
    std::vector<std::string> glRendererProbe;
};

} // namespace platform
