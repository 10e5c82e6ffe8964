#pragma once

#include "platform/vector/DisplayObject.hpp"
#include "platform/vector/PieceRaster.hpp"

#include <memory>

namespace platform::vector {

class SvgPiece;

// A run of a clip's drawing: still art that receives no pointer events itself (its parent does).
class Shape final : public DisplayObject {
public:
    explicit Shape(std::shared_ptr<const SvgPiece> piece);

    Rectangle contentBounds() const override;
    // True where the art is drawn (see SvgPiece::hits), not anywhere in its bounds.
    bool hitTestPoint(Point global) const override;
    DisplayObject* pointerTarget(Point global) override;

    // Times the art was drawn into a texture (for tests and benchmarks).
    std::uint64_t rasterisations() const { return _raster.rasterisations(); }

protected:
    void drawContent(DrawContext& context, const Matrix& world, double alpha) override;

private:
    std::shared_ptr<const SvgPiece> _piece;
    PieceRaster _raster;
};

} // namespace platform::vector
