/*
 * Paints a built stage map onto one in-memory cairo image and writes it out as a PNG. It works
 * from back to front: a plain colour, the backdrop repeated across the width, the tile layers in
 * their stored order, then the frame and the object marks. Later steps cover earlier ones, so
 * their order matters.
 */
#include "MapPreview.hpp"

#include "MapError.hpp"

#include <cairo.h>

namespace mapgen {

namespace {

// The camera's lowest view on a 4:3 screen starts at map y 180.
constexpr int kBackdropY = 180;
constexpr int kViewWidth = 800;

// Only the exact pair draw=false hides a layer; a missing property or another value leaves it
// drawn.
bool drawn(const StageMap::Layer& layer)
{
    for (const auto& [k, v] : layer.properties) {
        if (k == "draw" && v == "false") {
            return false;
        }
    }
    return true;
}

} // namespace

void MapPreview::save(const StageMap& map, const SvgPicture& tileset, const SvgPicture* backdrop,
                      const std::string& path)
{
    const int ts = map.tileSize;
    const int w = map.width * ts;
    const int h = map.height * ts;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0x1a / 255.0, 0x16 / 255.0, 0x38 / 255.0);
    cairo_paint(cr);
    if (backdrop != nullptr) {
        for (int x = 0; x < w; x += kViewWidth) {
            cairo_set_source_surface(cr, backdrop->surface(), x, kBackdropY);
            cairo_paint(cr);
        }
    }
    for (const auto& layer : map.layers) {
        if (!drawn(layer)) {
            continue;
        }
        for (int r = 0; r < map.height; ++r) {
            for (int c = 0; c < map.width; ++c) {
                const int cell = layer.cells[static_cast<std::size_t>(r * map.width + c)];
                if (cell < 0) {
                    continue;
                }
                // With 16 columns of 32 pixels, cell 35 gives sx = 96 and sy = 64. For c = 5, r =
                // 1 the whole tileset is placed at (64, -32), which brings that tile to (160, 32),
                // and the clip hides the rest.
                const int sx = (cell % map.tilesetColumns) * ts;
                const int sy = (cell / map.tilesetColumns) * ts;
                // cairo_clip can only shrink the clip region, so each cell restores the full one
                // afterwards.
                cairo_save(cr);
                cairo_rectangle(cr, c * ts, r * ts, ts, ts);
                cairo_clip(cr);
                cairo_set_source_surface(cr, tileset.surface(), c * ts - sx, r * ts - sy);
                cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
                cairo_paint(cr);
                cairo_restore(cr);
            }
        }
    }
    // The final view, where the boss waits.
    cairo_set_source_rgba(cr, 1, 0.3, 0.3, 0.8);
    cairo_set_line_width(cr, 3);
    cairo_rectangle(cr, map.scrollLimit, 2, kViewWidth, h - 4);
    cairo_stroke(cr);
    cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 13);
    for (const auto& o : map.objects) {
        cairo_set_source_rgba(cr, 1, 0.85, 0.2, 0.95);
        cairo_arc(cr, o.x, o.y, 6, 0, 6.2832);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_move_to(cr, o.x + 9, o.y + 5);
        cairo_text_path(cr, o.name.c_str());
        cairo_set_line_width(cr, 3);
        // Keeps the text path, so the white fill lands on top of its black outline.
        cairo_stroke_preserve(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    // cairo returns an error surface instead of null, so a failed creation is reported here too.
    const auto status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw MapError(path + ": cannot write the preview");
    }
}

} // namespace mapgen
