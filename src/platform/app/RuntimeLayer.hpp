#pragma once

union SDL_Event;

namespace platform {

class Renderer;

// A part of the app that takes a share of every frame beside the GPU layer: the vector layer
// above it, and the services that follow the window. Every member does nothing by default.
class RuntimeLayer {
public:
    virtual ~RuntimeLayer() = default;

    // Sees each input event before the GPU layer does; returning true keeps it from the GPU
    // layer's touches and keys.
    virtual bool handleEvent(const SDL_Event& /*event*/) { return false; }
    // Delivers what the layer has received since the last frame (sound completions), once a
    // frame after the window's input events and before the timeouts.
    virtual void pumpEvents() {}
    // The layer's per-frame events, before the GPU layer's (seconds since the previous frame).
    virtual void enterFrame(double /*seconds*/) {}
    // Draws over the GPU layer.
    virtual void draw(Renderer& /*renderer*/) {}
    // The window's new drawing size in pixels.
    virtual void windowResized(int /*width*/, int /*height*/) {}
};

} // namespace platform
