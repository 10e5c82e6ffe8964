#pragma once

#include "platform/display/Matrix.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::vector {

class SvgPiece;
class TextTemplate;

// A clip as drawn in a clip file: its frames and what each frame shows, in drawing order. The
// library clip of a file and every named child in it are each one symbol. Shared read-only by the
// clips made from it.
class ClipSymbol final {
public:
    // One object of a frame: a run of drawing, a child clip or a text field.
    struct Item {
        enum class Kind { SHAPE, CLIP, TEXT };
        Kind kind = Kind::SHAPE;
        // The instance name (empty for drawing).
        std::string name;
        // Placement in the clip's coordinates.
        Matrix matrix;
        // Whether it starts visible (hidden in the editor: false).
        bool visible = true;
        std::shared_ptr<const SvgPiece> shape;
        std::shared_ptr<const ClipSymbol> clip;
        std::shared_ptr<const TextTemplate> text;
    };
    struct Frame {
        // Empty when the frame has none.
        std::string label;
        // Indices into items(), bottom first. An item in several frames is one object in all of them.
        std::vector<std::size_t> items;
    };

    // source: the clip file; path: the library name and the instance names down to this symbol
    // ("MCMenu.instrucciones.ventana").
    ClipSymbol(std::string source, std::string path, std::vector<Item> items, std::vector<Frame> frames);

    const std::string& source() const { return _source; }
    const std::string& path() const { return _path; }
    const std::vector<Item>& items() const { return _items; }
    const std::vector<Frame>& frames() const { return _frames; }
    int totalFrames() const { return static_cast<int>(_frames.size()); }
    // The frame number (from 1) of the first frame with that label, 0 when none has it.
    int frameOfLabel(std::string_view label) const;

private:
    std::string _source;
    std::string _path;
    std::vector<Item> _items;
    std::vector<Frame> _frames;
};

} // namespace platform::vector
