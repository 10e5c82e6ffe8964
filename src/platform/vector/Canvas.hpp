#pragma once

#include "platform/display/Point.hpp"
#include "platform/vector/DisplayObject.hpp"
#include "platform/vector/PieceRaster.hpp"
#include "platform/vector/Rasterisable.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::vector {

// Lines, outlines and filled shapes drawn by code in the object's own coordinates, for overlays
// such as the physics world's debug view. Line widths are in local units, so they scale with the
// object. It takes no pointer events. The figures are drawn into a texture again only when they,
// the object's place on the screen or the window's size change.
class Canvas final : public DisplayObject, public Rasterisable {
public:
    // Colour 0xRRGGBB, opacity in [0, 1], width in local units.
    struct Stroke {
        std::uint32_t rgb = 0x000000;
        double thickness = 1.0;
        double alpha = 1.0;
    };
    // Colour 0xRRGGBB, opacity in [0, 1].
    struct Fill {
        std::uint32_t rgb = 0x000000;
        double alpha = 1.0;
    };

    // source: what names the canvas in errors.
    explicit Canvas(std::string source = "canvas");

    // Removes every figure.
    void clear();
    void drawLine(Point from, Point to, const Stroke& stroke);
    // A closed outline through the points, filled when fill is given; fewer than two points draw
    // nothing.
    void drawPolygon(std::vector<Point> points, const Stroke& stroke,
                     std::optional<Fill> fill = std::nullopt);
    // radius in local units; a radius that is not positive draws nothing.
    void drawCircle(Point centre, double radius, const Stroke& stroke,
                    std::optional<Fill> fill = std::nullopt);

    // Number of figures drawn since the last clear.
    std::size_t figureCount() const { return _figures.size(); }
    // Times the figures were drawn into a texture (for tests and benchmarks).
    std::uint64_t rasterisations() const { return _raster.rasterisations(); }

    Rectangle contentBounds() const override { return _bounds; }
    DisplayObject* pointerTarget(Point global) override;
    RasterImage rasterise(const Matrix& toPixels, const Rectangle& clipPixels) const override;
    const std::string& source() const override { return _source; }

protected:
    void drawContent(DrawContext& context, const Matrix& world, double alpha) override;

private:
    enum class Kind { LINE, POLYGON, CIRCLE };
    struct Figure {
        Kind kind;
        std::vector<Point> points;
        double radius = 0.0;
        Stroke stroke;
        std::optional<Fill> fill;
    };

    void add(Figure figure, const Rectangle& extent);

    std::vector<Figure> _figures;
    // Everything drawn, strokes included, in local units.
    Rectangle _bounds;
    std::uint64_t _version = 0;
    PieceRaster _raster;
    std::string _source;
};

} // namespace platform::vector
