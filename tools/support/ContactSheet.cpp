/*
 * Draws an overview picture of an atlas in two passes. The first measures each region's name and
 * lays the cells out in rows, which fixes the sheet size; the second paints heading, checkerboard,
 * picture, outline and name for each cell. Both passes must use the same font and size, or the
 * measured cell widths no longer match the drawn names.
 */
#include "support/ContactSheet.hpp"

#include <algorithm>
#include <cmath>

#include <cairo.h>

namespace tools {

namespace {

constexpr int kMargin = 8;
constexpr int kLabel = 16;
constexpr int kMaxWidth = 2048;
constexpr int kMinCell = 72;
constexpr double kFontSize = 11;

// Points into the atlas's region list, so cells are valid only while that list stays unchanged.
struct Cell {
    const AtlasRegion* region;
    int x, y, w, h; // the frame's box on the sheet
};

} // namespace

Raster ContactSheet::render(const Atlas& atlas, const std::string& title)
{
    // Measure the names first so that long ones do not run into the next cell.
    Raster scratch(1, 1);
    cairo_t* measure = cairo_create(scratch.surface());
    cairo_select_font_face(measure, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(measure, kFontSize);
    std::vector<Cell> cells;
    int x = kMargin;
    int y = kMargin + 24;
    int rowHeight = 0;
    // Lower bound for the sheet width, 288 pixels, which also holds for an atlas with few or no
    // regions.
    int width = kMinCell * 4;
    for (const AtlasRegion& r : atlas.regions) {
        const int w = static_cast<int>(std::ceil(r.hasFrame ? r.frameWidth : r.width));
        const int h = static_cast<int>(std::ceil(r.hasFrame ? r.frameHeight : r.height));
        cairo_text_extents_t ext;
        cairo_text_extents(measure, r.name.c_str(), &ext);
        const int cellW = std::max({w, kMinCell, static_cast<int>(std::ceil(ext.x_advance))});
        // A cell that ends exactly at the limit stays: 1800 + 240 + 8 = 2048. The second condition
        // keeps a cell wider than the sheet from starting a new row when it already stands first
        // in one.
        if (x + cellW + kMargin > kMaxWidth && x > kMargin) {
            x = kMargin;
            y += rowHeight + kLabel + kMargin;
            rowHeight = 0;
        }
        cells.push_back({&r, x, y, w, h});
        x += cellW + kMargin;
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, h);
    }
    cairo_destroy(measure);
    const int height = y + rowHeight + kLabel + kMargin;
    Raster sheet(std::min(width, kMaxWidth), height);
    cairo_t* cr = cairo_create(sheet.surface());
    cairo_set_source_rgb(cr, 0.93, 0.93, 0.95);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 14);
    cairo_set_source_rgb(cr, 0.1, 0.08, 0.15);
    cairo_move_to(cr, kMargin, 18);
    const std::string heading = title + "  (" + std::to_string(atlas.regions.size()) + " regions, atlas " +
                                std::to_string(atlas.picture.width()) + " x " +
                                std::to_string(atlas.picture.height()) + ")";
    cairo_show_text(cr, heading.c_str());
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, kFontSize);
    for (const Cell& c : cells) {
        // Checkerboard under the frame so that transparency shows.
        for (int cy = 0; cy < c.h; cy += 8) {
            for (int cx = 0; cx < c.w; cx += 8) {
                const bool dark = ((cx / 8) + (cy / 8)) % 2 != 0;
                cairo_set_source_rgb(cr, dark ? 0.75 : 0.95, dark ? 0.75 : 0.95, dark ? 0.78 : 0.97);
                // The last square of a row or column is cut to the frame: a width of 20 gives 8, 8
                // and 4.
                cairo_rectangle(cr, c.x + cx, c.y + cy, std::min(8, c.w - cx), std::min(8, c.h - cy));
                cairo_fill(cr);
            }
        }
        const AtlasRegion& r = *c.region;
        // A trimmed region has its frame corner relative to its own corner, so the sign is
        // flipped: frameX -5 puts the picture 5 pixels right of the box's left edge.
        const double ox = r.hasFrame ? -r.frameX : 0;
        const double oy = r.hasFrame ? -r.frameY : 0;
        cairo_save(cr);
        // The clip keeps neighbouring regions of the atlas out of this cell. The restore below
        // must lift it again, or the outline, the name and later cells would be cut off too.
        cairo_rectangle(cr, c.x + ox, c.y + oy, r.width, r.height);
        cairo_clip(cr);
        // Shifts the whole atlas so that the region's corner lands on its place in the cell. With
        // c.x 100, ox 5 and r.x 40 the atlas starts at 65, and its column 40 falls on 105.
        cairo_set_source_surface(cr, atlas.picture.surface(), c.x + ox - r.x, c.y + oy - r.y);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_set_line_width(cr, 1);
        cairo_set_source_rgba(cr, 0.9, 0.1, 0.5, 0.8);
        // The half-pixel offset centres the one-pixel line on whole pixels just outside the frame,
        // so it stays sharp and hides none of the picture.
        cairo_rectangle(cr, c.x - 0.5, c.y - 0.5, c.w + 1, c.h + 1);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.1, 0.08, 0.15);
        cairo_move_to(cr, c.x, c.y + c.h + kFontSize + 2);
        cairo_show_text(cr, r.name.c_str());
    }
    cairo_destroy(cr);
    sheet.markDirty();
    return sheet;
}

} // namespace tools
