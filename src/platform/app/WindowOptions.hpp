#pragma once

#include <string>

namespace platform {

// How the window of a back end is made.
struct WindowOptions {
    std::string title = "Tovi Dedavuvu";
    // Size in pixels.
    int width = 800;
    int height = 600;
    bool resizable = true;
    bool vsync = true;
};

} // namespace platform
