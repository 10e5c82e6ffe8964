#include "platform/vector/SvgPiece.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <memory>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include <cairo.h>
#include <librsvg/rsvg.h>

namespace platform::vector {

namespace {

// A viewport of one pixel with no viewBox maps user units to pixels one to one; the document as
// given lets its drawing overflow it, which is enough to measure it.
constexpr RsvgRectangle UNIT_VIEWPORT{0.0, 0.0, 1.0, 1.0};

// Past this a placement counts as a plain uniform scale (no stretch, turn or mirror).
constexpr double UNIFORM_TOLERANCE = 1e-9;

// A piece is drawn whole at one pixel per unit to find its ink and what takes the pointer, so
// its size is bounded by what a screen can show, with room: the game's largest piece is 950 × 762
// units, on a stage of 800 × 600. Sides in units, and the area (64 MiB of pixels at its most).
constexpr double MAX_SIDE = 8192.0;
constexpr double MAX_AREA = 16777216.0;
// Pixels of the picture a stretched, turned or mirrored piece is first drawn into: four 4K screens.
constexpr double MAX_PICTURE = 4.0 * 3840.0 * 2160.0;
// A side of that picture: half the 32,767 pixels of cairo's images, which librsvg's own surface
// for the page, a little larger than the picture, must fit as well.
constexpr double MAX_PICTURE_SIDE = 16384.0;

std::string takeMessage(GError* error)
{
    std::string message = error != nullptr && error->message != nullptr ? error->message : "unknown error";
    if (error != nullptr) {
        g_error_free(error);
    }
    return message;
}

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// ---- The invisible shapes of a document --------------------------------------------------------

// A property from the style attribute (which wins) or the presentation attribute; empty if unset.
std::string property(pugi::xml_node node, std::string_view name)
{
    std::string found;
    const std::string_view style = node.attribute("style").value();
    std::size_t start = 0;
    while (start < style.size()) {
        std::size_t end = style.find(';', start);
        if (end == std::string_view::npos) {
            end = style.size();
        }
        const std::string_view declaration = style.substr(start, end - start);
        const std::size_t colon = declaration.find(':');
        if (colon != std::string_view::npos) {
            std::string_view key = declaration.substr(0, colon);
            std::string_view value = declaration.substr(colon + 1);
            const auto trim = [](std::string_view s) {
                const std::size_t first = s.find_first_not_of(" \t\n\r");
                if (first == std::string_view::npos) {
                    return std::string_view();
                }
                return s.substr(first, s.find_last_not_of(" \t\n\r") - first + 1);
            };
            if (trim(key) == name) {
                found = std::string(trim(value));
            }
        }
        start = end + 1;
    }
    if (found.empty()) {
        found = node.attribute(std::string(name).c_str()).value();
    }
    return found;
}

double opacityValue(const std::string& text, double inherited)
{
    if (text.empty() || text == "inherit") {
        return inherited;
    }
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) {
        return inherited;
    }
    if (*end == '%') {
        value /= 100.0;
    }
    return std::clamp(value, 0.0, 1.0);
}

// The paint an element inherits: whether fill and stroke are set to something, and their opacities.
struct Paint {
    bool fill = true;
    bool stroke = false;
    double fillOpacity = 1.0;
    double strokeOpacity = 1.0;

    bool invisible() const { return (!fill || fillOpacity <= 0.0) && (!stroke || strokeOpacity <= 0.0); }
};

bool isDefinition(std::string_view name)
{
    return name == "defs" || name == "symbol" || name == "clipPath" || name == "mask" || name == "pattern" ||
           name == "marker" || name == "linearGradient" || name == "radialGradient" || name == "filter" ||
           name == "style" || name == "title" || name == "desc" || name == "metadata";
}

bool isShape(std::string_view name)
{
    return name == "rect" || name == "circle" || name == "ellipse" || name == "path" || name == "line" ||
           name == "polyline" || name == "polygon" || name == "text";
}

// Marks with an id each element drawn fully transparent (opacity 0, or a shape whose fill and
// stroke both show nothing), without looking inside it, and returns the ids.
void findInvisible(pugi::xml_node parent, const Paint& inherited, std::vector<std::string>& ids)
{
    for (pugi::xml_node child : parent.children()) {
        if (child.type() != pugi::node_element || isDefinition(child.name()) ||
            property(child, "display") == "none") {
            continue;
        }
        Paint paint = inherited;
        if (const std::string fill = property(child, "fill"); !fill.empty() && fill != "inherit") {
            paint.fill = fill != "none";
        }
        if (const std::string stroke = property(child, "stroke"); !stroke.empty() && stroke != "inherit") {
            paint.stroke = stroke != "none";
        }
        paint.fillOpacity = opacityValue(property(child, "fill-opacity"), paint.fillOpacity);
        paint.strokeOpacity = opacityValue(property(child, "stroke-opacity"), paint.strokeOpacity);
        const bool transparent = opacityValue(property(child, "opacity"), 1.0) <= 0.0 ||
                                 (isShape(child.name()) && paint.invisible());
        if (!transparent) {
            findInvisible(child, paint, ids);
            continue;
        }
        pugi::xml_attribute id = child.attribute("id");
        if (id.empty() || *id.value() == '\0') {
            if (id.empty()) {
                id = child.append_attribute("id");
            }
            id = ("_invisible_" + std::to_string(ids.size())).c_str();
        }
        ids.emplace_back(id.value());
    }
}

// Whether a path or list of points encloses no area: librsvg then counts the origin of its
// coordinates in its ink box. Path data it cannot read counts as straight.
bool collinear(const std::vector<Point>& points)
{
    std::size_t other = 1;
    while (other < points.size() && points[other].x == points[0].x && points[other].y == points[0].y) {
        ++other;
    }
    if (other >= points.size()) {
        return true;
    }
    const double dx = points[other].x - points[0].x;
    const double dy = points[other].y - points[0].y;
    const double scale = std::hypot(dx, dy);
    for (const Point& p : points) {
        if (std::abs(dx * (p.y - points[0].y) - dy * (p.x - points[0].x)) > 1e-6 * scale * (1.0 + scale)) {
            return false;
        }
    }
    return true;
}

bool readNumber(std::string_view text, std::size_t& at, double& value)
{
    while (at < text.size() &&
           (text[at] == ' ' || text[at] == ',' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) {
        ++at;
    }
    if (at >= text.size()) {
        return false;
    }
    const std::string rest(text.substr(at, 64));
    char* end = nullptr;
    value = std::strtod(rest.c_str(), &end);
    if (end == rest.c_str()) {
        return false;
    }
    at += static_cast<std::size_t>(end - rest.c_str());
    return true;
}

bool straightPoints(std::string_view list)
{
    std::vector<Point> points;
    std::size_t at = 0;
    double x = 0.0;
    double y = 0.0;
    while (readNumber(list, at, x) && readNumber(list, at, y)) {
        points.push_back({x, y});
    }
    return collinear(points);
}

bool straightPath(std::string_view d)
{
    std::vector<Point> points;
    Point current;
    Point start;
    char command = 0;
    std::size_t at = 0;
    for (;;) {
        while (at < d.size() &&
               (d[at] == ' ' || d[at] == ',' || d[at] == '\t' || d[at] == '\n' || d[at] == '\r')) {
            ++at;
        }
        if (at >= d.size()) {
            break;
        }
        if (std::isalpha(static_cast<unsigned char>(d[at])) != 0) {
            command = d[at++];
            if (command == 'Z' || command == 'z') {
                current = start;
                continue;
            }
        }
        const bool relative = std::islower(static_cast<unsigned char>(command)) != 0;
        double a = 0.0;
        double b = 0.0;
        switch (std::toupper(static_cast<unsigned char>(command))) {
        case 'M':
        case 'L':
            if (!readNumber(d, at, a) || !readNumber(d, at, b)) {
                return true;
            }
            current = relative ? Point{current.x + a, current.y + b} : Point{a, b};
            if (command == 'M' || command == 'm') {
                start = current;
                command = relative ? 'l' : 'L';
            }
            break;
        case 'H':
            if (!readNumber(d, at, a)) {
                return true;
            }
            current.x = relative ? current.x + a : a;
            break;
        case 'V':
            if (!readNumber(d, at, a)) {
                return true;
            }
            current.y = relative ? current.y + a : a;
            break;
        default:
            // A curve or an arc encloses some area.
            return false;
        }
        points.push_back(current);
    }
    return collinear(points);
}

bool hasStraightShape(pugi::xml_node node)
{
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        const std::string_view name = child.name();
        if (name == "line" || (name == "path" && straightPath(child.attribute("d").value())) ||
            ((name == "polyline" || name == "polygon") &&
             straightPoints(child.attribute("points").value())) ||
            hasStraightShape(child)) {
            return true;
        }
    }
    return false;
}

std::string serialised(const pugi::xml_document& document)
{
    std::ostringstream out;
    document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

// ---- Drawing ---------------------------------------------------------------------------------

// Draws the document, whose page is area (local units), into a new surface of width x height
// pixels where local point p lands at scale * (p - area's corner) + offset.
Surface render(RsvgHandle* handle, const Rectangle& area, int width, int height, double scale, double offsetX,
               double offsetY, const std::string& what)
{
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(what + ": no memory for " + std::to_string(width) + " x " +
                                 std::to_string(height) + " pixels");
    }
    // The translation goes into the device offset: librsvg sizes the surfaces of group opacity and
    // masks by the viewport and keeps only the scale of the transform it is given.
    cairo_surface_set_device_offset(surface.get(), offsetX, offsetY);
    cairo_t* cr = cairo_create(surface.get());
    cairo_scale(cr, scale, scale);
    const RsvgRectangle viewport{0.0, 0.0, area.width, area.height};
    GError* error = nullptr;
    const gboolean drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    if (drawn == FALSE) {
        throw std::runtime_error(what + " cannot be drawn: " + takeMessage(error));
    }
    cairo_surface_set_device_offset(surface.get(), 0.0, 0.0);
    cairo_surface_flush(surface.get());
    return surface;
}

} // namespace

SvgPiece::SvgPiece(const std::string& svg, std::string source, std::string what)
    : _source(std::move(source)), _what(std::move(what))
{
    const std::string name = _source + ": " + _what;
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(svg.data(), svg.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    pugi::xml_node root = document.document_element();
    if (!parsed || std::strcmp(root.name(), "svg") != 0) {
        throw std::runtime_error(name + " cannot be drawn: not an SVG document (" + parsed.description() +
                                 ")");
    }
    std::vector<std::string> invisible;
    findInvisible(root, Paint{}, invisible);

    // Measured as given: its ink box holds everything it draws, and more (librsvg counts the origin
    // of a straight stroke's coordinates in it), so the drawn extent is taken from the pixels.
    const std::string measured = serialised(document);
    GError* error = nullptr;
    RsvgHandle* measuring =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(measured.data()), measured.size(), &error);
    if (measuring == nullptr) {
        throw std::runtime_error(name + " cannot be drawn: " + takeMessage(error));
    }
    RsvgRectangle ink{};
    RsvgRectangle logical{};
    if (rsvg_handle_get_geometry_for_layer(measuring, nullptr, &UNIT_VIEWPORT, &ink, &logical, &error) ==
        FALSE) {
        g_object_unref(measuring);
        throw std::runtime_error(name + " cannot be measured: " + takeMessage(error));
    }
    for (const std::string& id : invisible) {
        RsvgRectangle shapeInk{};
        RsvgRectangle shape{};
        const std::string reference = "#" + id;
        if (rsvg_handle_get_geometry_for_layer(measuring, reference.c_str(), &UNIT_VIEWPORT, &shapeInk,
                                               &shape, nullptr) != FALSE &&
            shape.width > 0.0 && shape.height > 0.0) {
            _invisibleBoxes.push_back({shape.x, shape.y, shape.width, shape.height});
        }
    }
    g_object_unref(measuring);
    if (ink.width <= 0.0 || ink.height <= 0.0) {
        return;
    }

    // The page becomes the drawing's box, in whole units with a unit of margin for antialiasing.
    const double x0 = std::floor(ink.x) - 1.0;
    const double y0 = std::floor(ink.y) - 1.0;
    _area = {x0, y0, std::ceil(ink.x + ink.width) + 1.0 - x0, std::ceil(ink.y + ink.height) + 1.0 - y0};
    if (!(_area.width <= MAX_SIDE && _area.height <= MAX_SIDE && _area.width * _area.height <= MAX_AREA)) {
        std::ostringstream message;
        message << name << " is " << _area.width << " × " << _area.height
                << " units, more than a piece may be (" << MAX_SIDE << " a side, " << MAX_AREA << " in all)";
        throw std::runtime_error(message.str());
    }
    const auto set = [&root](const char* attribute, const std::string& value) {
        pugi::xml_attribute a = root.attribute(attribute);
        (a.empty() ? root.append_attribute(attribute) : a) = value.c_str();
    };
    const auto whole = [](double value) { return std::to_string(static_cast<long long>(value)); };
    set("viewBox",
        whole(_area.x) + " " + whole(_area.y) + " " + whole(_area.width) + " " + whole(_area.height));
    set("width", whole(_area.width));
    set("height", whole(_area.height));
    set("preserveAspectRatio", "none");
    set("overflow", "visible");
    _document = serialised(document);
    _bounds = {ink.x, ink.y, ink.width, ink.height};
    for (const Rectangle& box : _invisibleBoxes) {
        _bounds = _bounds.united(box);
    }
    if (hasStraightShape(root)) {
        try {
            readPixels(true);
        } catch (...) {
            if (_handle != nullptr) {
                g_object_unref(_handle);
            }
            throw;
        }
    }
}

SvgPiece::~SvgPiece()
{
    if (_handle != nullptr) {
        g_object_unref(_handle);
    }
}

_RsvgHandle* SvgPiece::drawing() const
{
    if (_handle == nullptr) {
        GError* error = nullptr;
        _handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(_document.data()),
                                            _document.size(), &error);
        if (_handle == nullptr) {
            throw std::runtime_error(_source + ": " + _what + " cannot be drawn: " + takeMessage(error));
        }
        _document = std::string();
    }
    return _handle;
}

void SvgPiece::readPixels(bool measure) const
{
    const int width = static_cast<int>(_area.width);
    const int height = static_cast<int>(_area.height);
    const Surface surface = render(drawing(), _area, width, height, 1.0, 0.0, 0.0, _source + ": " + _what);
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    _drawn.assign(static_cast<std::size_t>(width) * height, false);
    // The extreme columns and rows with any ink, and how much of them the ink covers at most.
    int left = width;
    int right = -1;
    int top = height;
    int bottom = -1;
    std::vector<std::uint32_t> columnAlpha(static_cast<std::size_t>(width), 0);
    std::vector<std::uint32_t> rowAlpha(static_cast<std::size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t alpha = row[x] >> 24;
            if (alpha == 0) {
                continue;
            }
            _drawn[static_cast<std::size_t>(y) * width + x] = alpha >= HIT_ALPHA;
            columnAlpha[static_cast<std::size_t>(x)] =
                std::max(columnAlpha[static_cast<std::size_t>(x)], alpha);
            rowAlpha[static_cast<std::size_t>(y)] = std::max(rowAlpha[static_cast<std::size_t>(y)], alpha);
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (!measure) {
        return;
    }
    Rectangle bounds;
    bool any = false;
    if (right >= 0) {
        // An edge that covers part of its pixel ends inside it: at the share of the ink of the line
        // of pixels next to it (which may be translucent itself).
        const auto cover = [](const std::vector<std::uint32_t>& alpha, int edge, int inner) {
            const std::uint32_t next = inner >= 0 && inner < static_cast<int>(alpha.size())
                                           ? alpha[static_cast<std::size_t>(inner)]
                                           : 0;
            const std::uint32_t own = alpha[static_cast<std::size_t>(edge)];
            return next <= own ? 1.0 : static_cast<double>(own) / static_cast<double>(next);
        };
        const double x0 = left + 1.0 - cover(columnAlpha, left, left + 1);
        const double x1 = right + cover(columnAlpha, right, right - 1);
        const double y0 = top + 1.0 - cover(rowAlpha, top, top + 1);
        const double y1 = bottom + cover(rowAlpha, bottom, bottom - 1);
        bounds = {_area.x + x0, _area.y + y0, x1 - x0, y1 - y0};
        any = true;
    }
    for (const Rectangle& box : _invisibleBoxes) {
        bounds = any ? bounds.united(box) : box;
        any = true;
    }
    _bounds = bounds;
}

bool SvgPiece::hitsInvisible(Point local) const
{
    return std::any_of(_invisibleBoxes.begin(), _invisibleBoxes.end(),
                       [local](const Rectangle& box) { return box.contains(local.x, local.y); });
}

bool SvgPiece::hits(Point local) const
{
    if (hitsInvisible(local)) {
        return true;
    }
    if (!_bounds.contains(local.x, local.y)) {
        return false;
    }
    if (_drawn.empty()) {
        readPixels(false);
    }
    const double u = std::floor(local.x - _area.x);
    const double v = std::floor(local.y - _area.y);
    if (_drawn.empty() || u < 0.0 || v < 0.0 || u >= _area.width || v >= _area.height) {
        return false;
    }
    return _drawn[static_cast<std::size_t>(v) * static_cast<std::size_t>(_area.width) +
                  static_cast<std::size_t>(u)];
}

RasterImage SvgPiece::rasterise(const Matrix& m, const Rectangle& clip) const
{
    if (_bounds.isEmpty()) {
        return {};
    }
    const Rectangle target = RasterImage::pixelArea(m, _bounds, clip);
    if (target.isEmpty()) {
        return {};
    }
    const int x0 = static_cast<int>(target.x);
    const int y0 = static_cast<int>(target.y);
    const int x1 = static_cast<int>(target.right());
    const int y1 = static_cast<int>(target.bottom());
    const std::string name = _source + ": " + _what;
    const bool upright = m.b == 0.0 && m.c == 0.0 && m.a > 0.0 && m.d > 0.0;
    if (upright && std::abs(m.a - m.d) <= UNIFORM_TOLERANCE * m.a) {
        const Surface surface = render(drawing(), _area, x1 - x0, y1 - y0, m.a, m.a * _area.x + m.tx - x0,
                                       m.a * _area.y + m.ty - y0, name);
        return RasterImage::fromCairo(surface.get(), x0, y0);
    }
    if (m.a * m.d - m.b * m.c == 0.0) {
        return {};
    }
    // Stretched, turned or mirrored: librsvg lays text out wrongly under such a transform, so the
    // piece is drawn at one scale, the larger of the two, and that picture is mapped on.
    const Rectangle pixels{static_cast<double>(x0), static_cast<double>(y0), static_cast<double>(x1 - x0),
                           static_cast<double>(y1 - y0)};
    Rectangle local;
    if (upright) {
        // Starting on the target's pixel grid keeps the axis drawn at its own scale sharp.
        local = {(x0 - m.tx) / m.a, (y0 - m.ty) / m.d, pixels.width / m.a, pixels.height / m.d};
    } else {
        local = m.inverted().transformBounds(pixels).intersection(_area);
        if (local.isEmpty()) {
            return {};
        }
    }
    // A placement stretched far more one way than the other would ask for a picture far beyond
    // the screen: it is drawn coarser along the stretch instead.
    double scale = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    const bool capped = local.width * local.height * scale * scale > MAX_PICTURE;
    if (capped) {
        local = local.intersection(_area);
        if (local.isEmpty()) {
            return {};
        }
        if (const double pixelsAtScale = local.width * local.height * scale * scale;
            pixelsAtScale > MAX_PICTURE) {
            scale *= std::sqrt(MAX_PICTURE / pixelsAtScale);
        }
    }
    scale = std::min(scale, MAX_PICTURE_SIDE / std::max(local.width, local.height));
    const int width = std::max(1, static_cast<int>(std::ceil(local.width * scale)));
    const int height = std::max(1, static_cast<int>(std::ceil(local.height * scale)));
    const Surface picture = render(drawing(), _area, width, height, scale, scale * (_area.x - local.x),
                                   scale * (_area.y - local.y), name);
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, x1 - x0, y1 - y0));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(name + ": no memory for " + std::to_string(x1 - x0) + " x " +
                                 std::to_string(y1 - y0) + " pixels");
    }
    cairo_t* cr = cairo_create(surface.get());
    cairo_translate(cr, -x0, -y0);
    cairo_matrix_t placement;
    cairo_matrix_init(&placement, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_transform(cr, &placement);
    cairo_translate(cr, local.x, local.y);
    cairo_scale(cr, 1.0 / scale, 1.0 / scale);
    cairo_set_source_surface(cr, picture.get(), 0.0, 0.0);
    // Squeezed by less than half, interpolation keeps every line; past that the picture is
    // averaged down (several times slower), unless it was drawn coarser already, where averaging
    // over thousands of its pixels would leave nothing.
    const double squeeze = std::min(std::hypot(m.a, m.b), std::hypot(m.c, m.d)) / scale;
    cairo_pattern_set_filter(cairo_get_source(cr),
                             squeeze >= 0.5 || capped ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    return RasterImage::fromCairo(surface.get(), x0, y0);
}

} // namespace platform::vector
