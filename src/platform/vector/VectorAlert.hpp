#pragma once

#include "platform/display/Rectangle.hpp"
#include "platform/services/Alert.hpp"
#include "platform/vector/PieceRaster.hpp"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

union SDL_Event;

namespace platform::vector {

class SvgPiece;
struct DrawContext;

// The alert dialog of the vector layer: a box in the middle of the window over a dimmed screen,
// above everything, with its title, message and a row of buttons (the close button first). While
// it is up it takes every key and pointer event; Enter presses the close button and Escape
// dismisses a cancelable dialog. The close is reported on the next frame, before anything else.
class VectorAlert final : public Alert {
public:
    VectorAlert();
    ~VectorAlert() override;

    bool available() const override { return true; }
    void show(AlertRequest request, CloseHandler onClose) override;
    void dispose() override;

    // Whether a dialog is up.
    bool isOpen() const { return !_queue.empty(); }
    // The dialog up now; null when none.
    const AlertRequest* current() const { return _queue.empty() ? nullptr : &_queue.front().first; }
    // Where button index of the dialog up now was last drawn, in window pixels (0: the close
    // button); empty before it is drawn.
    Rectangle buttonArea(std::size_t index) const;

    // The layer's hooks. pointer: the event's pointer in window pixels, when it has one. Returns
    // whether the dialog took the event.
    bool handleEvent(const SDL_Event& event, std::optional<Point> pointer);
    // Reports the closes since the last call.
    void deliver();
    void draw(DrawContext& context);

private:
    void close(int buttonIndex);
    void layout(const Rectangle& screen);
    int buttonAt(Point pixels) const;

    std::deque<std::pair<AlertRequest, CloseHandler>> _queue;
    std::vector<std::pair<CloseHandler, AlertEvent>> _pending;
    // Layout of the dialog up now, for the screen it was made for.
    Rectangle _screen;
    Rectangle _box;
    std::vector<Rectangle> _buttons;
    std::unique_ptr<SvgPiece> _piece;
    std::uint64_t _version = 0;
    bool _stale = true;
    int _pressed = -1;
    PieceRaster _raster;
};

} // namespace platform::vector
