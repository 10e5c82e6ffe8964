/*
 * Keeps a list of lines, polygons and circles and paints them with cairo into an image when asked.
 * The draw methods compute each figure's extent and hand both to add, which grows _bounds and
 * raises _version. drawContent passes that version on with the canvas to _raster, while rasterise
 * replays the figures in the order they were added, so later ones cover earlier ones. Any change
 * to _figures has to keep _bounds and _version in step.
 */
#include "platform/vector/Canvas.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <cairo.h>

namespace platform::vector {

namespace {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};

void setColour(cairo_t* cr, std::uint32_t rgb, double alpha)
{
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0,
                          std::clamp(alpha, 0.0, 1.0));
}

// Needs at least one point, since it starts from the first. Points (0, 0) and (10, 0) with margin
// 2 give x -2, y -2, width 14, height 4.
Rectangle extentOf(const std::vector<Point>& points, double margin)
{
    double left = points.front().x;
    double right = left;
    double top = points.front().y;
    double bottom = top;
    for (const Point& p : points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return {left - margin, top - margin, right - left + 2.0 * margin, bottom - top + 2.0 * margin};
}

} // namespace

Canvas::Canvas(std::string source) : _source(std::move(source))
{
    setMouseEnabled(false);
}

void Canvas::clear()
{
    // Clearing an empty canvas leaves the version as it is, so it does not count as a change.
    if (!_figures.empty()) {
        _figures.clear();
        _bounds = {};
        ++_version;
    }
}

void Canvas::drawLine(Point from, Point to, const Stroke& stroke)
{
    add({Kind::LINE, {from, to}, 0.0, stroke, std::nullopt}, extentOf({from, to}, stroke.thickness / 2.0));
}

void Canvas::drawPolygon(std::vector<Point> points, const Stroke& stroke, std::optional<Fill> fill)
{
    if (points.size() < 2) {
        return;
    }
    // Must be taken before the points are moved into the figure.
    const Rectangle extent = extentOf(points, stroke.thickness / 2.0);
    add({Kind::POLYGON, std::move(points), 0.0, stroke, fill}, extent);
}

void Canvas::drawCircle(Point centre, double radius, const Stroke& stroke, std::optional<Fill> fill)
{
    // Written as a negation so that a NaN radius is refused as well.
    if (!(radius > 0.0)) {
        return;
    }
    add({Kind::CIRCLE, {centre}, radius, stroke, fill}, extentOf({centre}, radius + stroke.thickness / 2.0));
}

void Canvas::add(Figure figure, const Rectangle& extent)
{
    // The first figure replaces the bounds; uniting it with the empty rectangle could pull the
    // origin in.
    _bounds = _figures.empty() ? extent : _bounds.united(extent);
    _figures.push_back(std::move(figure));
    ++_version;
}

DisplayObject* Canvas::pointerTarget(Point)
{
    return nullptr;
}

RasterImage Canvas::rasterise(const Matrix& m, const Rectangle& clip) const
{
    if (_figures.empty()) {
        return {};
    }
    const Rectangle target = RasterImage::pixelArea(m, _bounds, clip);
    if (target.isEmpty()) {
        return {};
    }
    const int x0 = static_cast<int>(target.x);
    const int y0 = static_cast<int>(target.y);
    const int width = static_cast<int>(target.width);
    const int height = static_cast<int>(target.height);
    const std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // cairo reports a failed creation through the surface's status, not through a null pointer.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(_source + ": no memory for " + std::to_string(width) + " x " +
                                 std::to_string(height) + " pixels");
    }
    const std::unique_ptr<cairo_t, ContextDeleter> context(cairo_create(surface.get()));
    cairo_t* cr = context.get();
    // Shifts the drawing so that pixel (x0, y0) of the target area falls on (0, 0) of the surface.
    const cairo_matrix_t toPixels{m.a, m.b, m.c, m.d, m.tx - x0, m.ty - y0};
    cairo_set_matrix(cr, &toPixels);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const Figure& figure : _figures) {
        // A figure that was filled but not stroked leaves its path behind; without this it would
        // join the next figure.
        cairo_new_path(cr);
        if (figure.kind == Kind::CIRCLE) {
            cairo_arc(cr, figure.points.front().x, figure.points.front().y, figure.radius, 0.0, 2.0 * M_PI);
        } else {
            cairo_move_to(cr, figure.points.front().x, figure.points.front().y);
            for (std::size_t i = 1; i < figure.points.size(); ++i) {
                cairo_line_to(cr, figure.points[i].x, figure.points[i].y);
            }
            if (figure.kind == Kind::POLYGON) {
                cairo_close_path(cr);
            }
        }
        if (figure.fill) {
            setColour(cr, figure.fill->rgb, figure.fill->alpha);
            // Keeps the path for the stroke, which is painted over the fill.
            cairo_fill_preserve(cr);
        }
        if (figure.stroke.thickness > 0.0 && figure.stroke.alpha > 0.0) {
            setColour(cr, figure.stroke.rgb, figure.stroke.alpha);
            // cairo applies the current matrix to the width when it strokes, so the width is given
            // in local units.
            cairo_set_line_width(cr, figure.stroke.thickness);
            cairo_stroke(cr);
        }
    }
    // Completes pending drawing before the surface's pixels are taken.
    cairo_surface_flush(surface.get());
    return RasterImage::fromCairo(surface.get(), x0, y0);
}

void Canvas::drawContent(DrawContext& context, const Matrix& world, double alpha)
{
    _raster.draw(context.renderer, *this, _version, world, context.screen, alpha);
}

} // namespace platform::vector
