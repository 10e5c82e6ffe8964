#pragma once

#include "platform/vector/Sprite.hpp"

#include <memory>

namespace platform::vector {

class TextField;

// The root of the vector layer, in the window's pixels. It is also where the keyboard's events go:
// key-down and key-up (KeyboardEvent) reach its listeners in the order they were added; the
// activation and deactivation of the app (Event::ACTIVATE, Event::DEACTIVATE), Event::RESIZE
// (ResizeEvent) and every object's per-frame Event::ENTER_FRAME arrive here too.
class Stage final : public Sprite {
public:
    // width, height: the window's pixels.
    Stage(int width, int height);

    // The window's size in pixels.
    int stageWidth() const { return _width; }
    int stageHeight() const { return _height; }
    // Takes the new size and dispatches a ResizeEvent.
    void resize(int width, int height);

    // The text field that receives typing, null when none.
    std::shared_ptr<TextField> focus() const { return _focus.lock(); }
    void setFocus(const std::shared_ptr<TextField>& field);

    // After the listeners, a key-down not prevented edits the focused input field (Enter, Backspace).
    void dispatchEvent(Event& event) override;

private:
    int _width;
    int _height;
    std::weak_ptr<TextField> _focus;
};

} // namespace platform::vector
