#pragma once

#include "platform/display/Matrix.hpp"
#include "platform/display/Rectangle.hpp"

#include <cstdint>
#include <string>
#include <vector>

struct _RsvgHandle;

namespace platform::vector {

// Pixels drawn from a piece: straight (not premultiplied) 0xAARRGGBB, row by row, placed at
// (x, y) in the pixels of the target.
struct RasterImage {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// One standalone SVG document that librsvg draws: a run of a clip's drawing, a text field's text,
// a dialog. Its coordinates are the local coordinates of the display object that shows it.
class SvgPiece final {
public:
    // svg: the document; source and what name it in errors (the clip file and the part of it).
    // Throws std::runtime_error naming both when librsvg refuses the document.
    SvgPiece(const std::string& svg, std::string source, std::string what);
    SvgPiece(const SvgPiece&) = delete;
    SvgPiece& operator=(const SvgPiece&) = delete;
    ~SvgPiece();

    // What the piece covers in local coordinates, strokes included; empty when it draws nothing.
    const Rectangle& bounds() const { return _bounds; }
    const std::string& source() const { return _source; }

    // Draws the piece with toPixels mapping local coordinates to target pixels, keeping only the
    // part inside clipPixels (target pixels). An empty image when nothing of it lies inside.
    RasterImage rasterise(const Matrix& toPixels, const Rectangle& clipPixels) const;

private:
    _RsvgHandle* _handle = nullptr;
    Rectangle _bounds;
    std::string _source;
    std::string _what;
};

} // namespace platform::vector
