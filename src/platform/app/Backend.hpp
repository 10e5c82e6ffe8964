#pragma once

#include <cstdint>
#include <vector>

struct SDL_Window;

namespace platform {

class Renderer;

// Where frames go: a window with its renderer. The real back end opens a desktop window with a
// GPU renderer that is asked to wait for vsync; the headless one an offscreen window with a
// software renderer, whose pixels can be read back.
class Backend {
public:
    virtual ~Backend() = default;

    virtual Renderer& renderer() = 0;
    virtual SDL_Window* window() = 0;
    // Size of the drawing surface in pixels.
    virtual int outputWidth() const = 0;
    virtual int outputHeight() const = 0;
    // Shows the frame drawn since the last present.
    virtual void present() = 0;
    // The display's refresh rate in frames a second, 0 when unknown. Whether present in fact
    // waits for it is for the main loop to measure: renderers claim vsync that they do not keep.
    virtual int refreshRate() = 0;
    virtual bool headless() const = 0;
    // The pixels of the frame last drawn, 0xAARRGGBB row by row (for tests and screenshots).
    virtual std::vector<std::uint32_t> readPixels() = 0;
};

} // namespace platform
