#pragma once

#include "platform/display/DisplayObjectContainer.hpp"

#include <cstdint>

namespace platform {

// The root of the GPU layer's display tree: a logical stage of stageWidth × stageHeight points
// (800 × 600) that is stretched, on each axis on its own, to the viewport. Touches on no object
// within the stage's area go to the stage itself. Resizes of the window arrive here as ResizeEvent.
class Stage final : public DisplayObjectContainer {
public:
    // width, height: logical size in points; color: background 0xRRGGBB.
    explicit Stage(double width = 800.0, double height = 600.0, std::uint32_t color = 0x000000);

    double stageWidth() const { return _stageWidth; }
    double stageHeight() const { return _stageHeight; }
    void setStageWidth(double v) { _stageWidth = v; }
    void setStageHeight(double v) { _stageHeight = v; }
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t color) { _color = color & 0xffffff; }

    // Sends EnterFrameEvent(seconds) to every object on the stage that listens for it, the stage
    // first and then in display order, passing over the children of a flattened sprite; objects
    // taken off the stage meanwhile are skipped.
    void advanceTime(double seconds);
    // Clears the target with the stage colour and draws the tree stretched to viewport (pixels).
    void draw(Renderer& renderer, const Rectangle& viewport);
    // From stage points to the pixels of a viewport.
    Matrix stageToViewport(const Rectangle& viewport) const;

    std::shared_ptr<DisplayObject> hitTest(Point local, bool forTouch) override;

private:
    double _stageWidth;
    double _stageHeight;
    std::uint32_t _color;
};

} // namespace platform
