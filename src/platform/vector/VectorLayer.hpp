#pragma once

#include "platform/app/RuntimeLayer.hpp"
#include "platform/display/Point.hpp"
#include "platform/vector/ClipLibrary.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

struct SDL_Cursor;

namespace platform {
class Runtime;
}

namespace platform::vector {

class DisplayObject;
class Stage;
class VectorAlert;

// The vector layer above the GPU layer, in the window's own pixels: its stage and display tree,
// the library of clips, and the alert dialog over everything. In a frame it sees the input first
// (pointer events for its objects, typing for its focused field; a press on one of its objects
// does not reach the GPU layer), reports the alert's closes after the input, then sends every object on its
// stage the per-frame Event::ENTER_FRAME (an EnterFrameEvent), and draws above the GPU layer, each piece of
// art drawn by librsvg at the screen's resolution once and again only when it changes or the window's size
// does. The app's root object (Main) is the stage's first child.
class VectorLayer final : public RuntimeLayer {
public:
    // Makes the layer, adds it to the runtime (above the GPU layer) and makes its stage the
    // runtime's keyboard dispatcher. clipFolder: where the library's clip files are
    // (<assets>/clips).
    static std::shared_ptr<VectorLayer> install(Runtime& runtime, std::filesystem::path clipFolder);

    // Use install; a layer made alone sees nothing until added to the runtime.
    VectorLayer(Runtime& runtime, std::filesystem::path clipFolder);
    VectorLayer(const VectorLayer&) = delete;
    VectorLayer& operator=(const VectorLayer&) = delete;
    ~VectorLayer() override;

    Stage& stage() { return *_stage; }
    const std::shared_ptr<Stage>& stagePtr() const { return _stage; }
    ClipLibrary& library() { return _library; }
    // The alert dialog drawn above everything (the app's Alert).
    VectorAlert& alert() { return *_alert; }
    const std::shared_ptr<VectorAlert>& alertPtr() const { return _alert; }

    // Whether the pointer shows the hand (over a sprite in button mode).
    bool handCursorShown() const { return _handShown; }
    // The object under the pointer that last received MOUSE_OVER, null when none.
    std::shared_ptr<DisplayObject> hovered() const { return _hover.lock(); }

    bool handleEvent(const SDL_Event& event) override;
    // Reports the alert's closes.
    void pumpEvents() override;
    void enterFrame(double seconds) override;
    void draw(Renderer& renderer) override;
    void windowResized(int width, int height) override;

private:
    Point mousePixels(int x, int y) const;
    void pointerMoved(Point p);
    bool pointerDown(Point p);
    void pointerUp(Point p);
    void updateHover(Point p);
    void setHandCursor(bool hand);

    Runtime& _runtime;
    std::shared_ptr<Stage> _stage;
    ClipLibrary _library;
    std::shared_ptr<VectorAlert> _alert;
    std::weak_ptr<DisplayObject> _hover;
    std::weak_ptr<DisplayObject> _pressed;
    std::optional<Point> _pointer;
    std::optional<std::int64_t> _finger;
    bool _handShown = false;
    SDL_Cursor* _handCursor = nullptr;
    SDL_Cursor* _arrowCursor = nullptr;
};

} // namespace platform::vector
