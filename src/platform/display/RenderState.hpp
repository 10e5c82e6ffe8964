#pragma once

#include "platform/display/BlendMode.hpp"
#include "platform/display/Matrix.hpp"

namespace platform {

// What a display object draws with: its transform to the render target's pixels, its alpha
// multiplied by its ancestors', and its resolved blend mode (never AUTO).
struct RenderState {
    Matrix matrix;
    double alpha = 1.0;
    BlendMode blendMode = BlendMode::NORMAL;
};

} // namespace platform
