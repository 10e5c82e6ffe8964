#pragma once

#include "platform/display/Matrix.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/vector/Rasterisable.hpp"

#include <cstdint>
#include <string>
#include <vector>

struct _RsvgHandle;

namespace platform::vector {

// One standalone SVG document that librsvg draws: a run of a clip's drawing, a text field's text,
// a dialog. Its coordinates are the local coordinates of the display object that shows it.
class SvgPiece final : public Rasterisable {
public:
    // The least alpha (of 255) of a pixel that takes the pointer.
    static constexpr std::uint32_t HIT_ALPHA = 16;

    // svg: the document; source and what name it in errors (the clip file and the part of it).
    // Throws std::runtime_error naming both when librsvg refuses the document.
    SvgPiece(const std::string& svg, std::string source, std::string what);
    SvgPiece(const SvgPiece&) = delete;
    SvgPiece& operator=(const SvgPiece&) = delete;
    ~SvgPiece() override;

    // What the piece draws in local coordinates, strokes included, and the boxes of its invisible
    // shapes; empty when it has neither.
    const Rectangle& bounds() const { return _bounds; }
    // The page it is drawn on at one pixel a unit to find its ink and what takes the pointer,
    // in local units; empty when it draws nothing.
    const Rectangle& page() const { return _area; }
    const std::string& source() const override { return _source; }

    // Whether the piece takes the pointer at a point in local coordinates: where it draws a pixel
    // of at least HIT_ALPHA (at one pixel per local unit), and anywhere in the box of a shape drawn
    // fully transparent (opacity 0, or neither fill nor stroke showing).
    bool hits(Point local) const;
    // Whether the point (local coordinates) lies in the box of one of its invisible shapes.
    bool hitsInvisible(Point local) const;

    // Draws the piece with toPixels mapping local coordinates to target pixels, keeping only the
    // part inside clipPixels (target pixels). An empty image when nothing of it lies inside.
    RasterImage rasterise(const Matrix& toPixels, const Rectangle& clipPixels) const override;

private:
    _RsvgHandle* drawing() const;
    // Draws the piece at one pixel per unit: the pixels that take the pointer, and the extent of
    // the ink (bounds, when measure is true).
    void readPixels(bool measure) const;

    // The document to draw, until it is first drawn; then its handle. Both are made when first
    // needed (main thread only): most pieces of a clip's frames are never shown.
    mutable std::string _document;
    mutable _RsvgHandle* _handle = nullptr;
    // The document's page in local units, whole numbers holding all of the drawing: librsvg draws
    // effects (group opacity, masks) within the page only.
    Rectangle _area;
    mutable Rectangle _bounds;
    std::vector<Rectangle> _invisibleBoxes;
    // One flag per local unit of _area, row by row: drawn at least HIT_ALPHA there. Empty until
    // the first hit test that needs it.
    mutable std::vector<bool> _drawn;
    std::string _source;
    std::string _what;
};

} // namespace platform::vector
