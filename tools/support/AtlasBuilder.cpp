/*
 * Lays frames out in one picture and describes the result as XML. Building runs in stages: sort by
 * name and refuse duplicates, find the pixels to keep of each frame, add room for extrusion and
 * padding, try several bin widths, then copy the pixels of the best layout. The content, slot size
 * and position lists all share the index of the sorted frames, so the frames must not be reordered
 * after the first sort; the packing order is a separate list of indices. The regions carry
 * positions without extrusion or padding, and the XML is written from them alone.
 */
#include "support/AtlasBuilder.hpp"

#include "support/SvgDocument.hpp"
#include "support/ToolError.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>

namespace tools {

namespace {

struct Placed {
    std::size_t frame;
    MaxRectsPacker::Rect content; // the pixels of the frame that go into the atlas
    MaxRectsPacker::Rect slot;    // where the packer put content + extrusion + padding
};

// Packs the slots into a bin `width` wide; the height used, or -1 when they do not fit.
int packInto(int width, const std::vector<std::size_t>& order, const std::vector<int>& sw,
             const std::vector<int>& sh, std::vector<MaxRectsPacker::Rect>& out)
{
    // The bin has the full height allowed, so only the width varies between tries and the lowest
    // slot edge gives the height used.
    MaxRectsPacker packer(width, AtlasBuilder::kMaxSide);
    int used = 0;
    for (std::size_t i : order) {
        auto r = packer.insert(sw[i], sh[i]);
        if (!r) {
            return -1;
        }
        // Stored under the frame's own index and not in packing order, so that out stays parallel
        // to the frames.
        out[i] = *r;
        used = std::max(used, r->y + r->h);
    }
    return used;
}

// Makes text fit for an attribute in double quotes; an apostrophe needs no escape there. Going
// character by character means the '&' of an entity just added is not escaped again.
std::string escape(const std::string& s)
{
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

// The minima start past the far edge and the maxima at -1, so the first pixel with alpha sets all
// four. A maxX still at -1 afterwards means that the picture is empty.
MaxRectsPacker::Rect AtlasBuilder::opaqueBounds(const Raster& p)
{
    int minX = p.width();
    int minY = p.height();
    int maxX = -1;
    int maxY = -1;
    for (int y = 0; y < p.height(); ++y) {
        for (int x = 0; x < p.width(); ++x) {
            if (p.alpha(x, y) != 0) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    if (maxX < 0) {
        return {0, 0, 1, 1};
    }
    // Both ends belong to the box, hence the + 1: columns 3 to 5 are 3 pixels wide.
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

Atlas AtlasBuilder::build(std::vector<AtlasFrame> frames, const std::string& where)
{
    // Sorting puts equal names side by side, so comparing neighbours finds each duplicate. It also
    // fixes the order of the regions in the atlas.
    std::sort(frames.begin(), frames.end(),
              [](const AtlasFrame& a, const AtlasFrame& b) { return a.name < b.name; });
    for (std::size_t i = 1; i < frames.size(); ++i) {
        if (frames[i].name == frames[i - 1].name) {
            throw ToolError(where, "two regions are named \"" + frames[i].name + "\"");
        }
    }
    const std::size_t n = frames.size();
    std::vector<MaxRectsPacker::Rect> content(n);
    std::vector<int> sw(n);
    std::vector<int> sh(n);
    long long area = 0;
    int widest = 1;
    for (std::size_t i = 0; i < n; ++i) {
        const AtlasFrame& f = frames[i];
        content[i] =
            f.trim ? opaqueBounds(f.canvas) : MaxRectsPacker::Rect{0, 0, f.canvas.width(), f.canvas.height()};
        // Extrusion goes on both sides but padding only to the right and below, since a neighbour
        // on the left or above brings its own. A frame 100 pixels wide with extrude 1 and pad 2
        // needs a slot of 104.
        sw[i] = content[i].w + 2 * f.extrude + f.pad;
        sh[i] = content[i].h + 2 * f.extrude + f.pad;
        if (sw[i] - f.pad > kMaxSide || sh[i] - f.pad > kMaxSide) {
            throw ToolError(where, "region \"" + f.name + "\" is " + std::to_string(content[i].w) + " x " +
                                       std::to_string(content[i].h) +
                                       " pixels, larger than an atlas may be (" + std::to_string(kMaxSide) +
                                       ")");
        }
        // Widened before multiplying, because 128 slots of 4096 x 4096 already exceed a 32-bit
        // int.
        area += static_cast<long long>(sw[i]) * sh[i];
        widest = std::max(widest, sw[i]);
    }
    // Tallest first, then widest, then by name: the same sources always give the same layout.
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (sh[a] != sh[b]) {
            return sh[a] > sh[b];
        }
        if (sw[a] != sw[b]) {
            return sw[a] > sw[b];
        }
        return frames[a].name < frames[b].name;
    });

    // Try a range of bin widths around the square that holds the area and keep the smallest picture.
    std::vector<int> widths;
    const int square = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area))));
    // Widths grow by an eighth, at least 16 pixels. An area of 1,000,000 gives a square of 1000
    // and the widths 750, 843, 948 and so on; the search stops at 2157, the tenth, being past
    // twice the square with more than 8 tried. No width is narrower than the widest slot, which
    // could not be placed.
    for (int w = std::max(widest, square * 3 / 4); w <= kMaxSide; w = w + std::max(16, w / 8)) {
        widths.push_back(w);
        if (w > square * 2 && widths.size() > 8) {
            break;
        }
    }
    // The full width is always tried as well, so a set of frames is refused only after the largest
    // bin has failed.
    widths.push_back(kMaxSide);
    std::vector<MaxRectsPacker::Rect> best;
    long long bestArea = -1;
    int bestW = 0;
    int bestH = 0;
    for (int w : widths) {
        if (w > kMaxSide) {
            continue;
        }
        std::vector<MaxRectsPacker::Rect> slots(n);
        int h = packInto(w, order, sw, sh, slots);
        if (h < 0) {
            continue;
        }
        // Measured again without the padding at the right and lower edges, where there is no
        // neighbour: a slot ending at 512 with pad 2 counts as 510. Starting from 1 keeps the
        // picture from being empty when there are no frames.
        int usedW = 1;
        int usedH = 1;
        for (std::size_t i = 0; i < n; ++i) {
            usedW = std::max(usedW, slots[i].x + slots[i].w - frames[i].pad);
            usedH = std::max(usedH, slots[i].y + slots[i].h - frames[i].pad);
        }
        const long long a = static_cast<long long>(usedW) * usedH;
        // The strict comparison keeps the earlier, narrower layout when two areas are equal.
        if (bestArea < 0 || a < bestArea) {
            bestArea = a;
            best = std::move(slots);
            bestW = usedW;
            bestH = usedH;
        }
    }
    if (bestArea < 0) {
        throw ToolError(where, std::to_string(n) + " regions do not fit in one " + std::to_string(kMaxSide) +
                                   " x " + std::to_string(kMaxSide) +
                                   " atlas; split the sheet or make the frames smaller");
    }

    Atlas atlas;
    atlas.picture = Raster(bestW, bestH);
    for (std::size_t i = 0; i < n; ++i) {
        const AtlasFrame& f = frames[i];
        const MaxRectsPacker::Rect& c = content[i];
        const int e = f.extrude;
        // The region starts inside its slot by the extrusion, so a slot at 10 with extrude 1 puts
        // it at 11.
        const int x = best[i].x + e;
        const int y = best[i].y + e;
        atlas.picture.blit(f.canvas, c.x, c.y, c.w, c.h, x, y);
        // Repeat the edge pixels outwards so that filtering at the edge samples the region itself.
        for (int k = 1; k <= e; ++k) {
            atlas.picture.blit(atlas.picture, x, y, c.w, 1, x, y - k);
            atlas.picture.blit(atlas.picture, x, y + c.h - 1, c.w, 1, x, y + c.h - 1 + k);
        }
        // The columns come after the rows on purpose. They are copied from y - e over c.h + 2 * e
        // pixels, so they include the rows just added and fill the four corners, which would
        // otherwise stay transparent.
        for (int k = 1; k <= e; ++k) {
            atlas.picture.blit(atlas.picture, x, y - e, 1, c.h + 2 * e, x - k, y - e);
            atlas.picture.blit(atlas.picture, x + c.w - 1, y - e, 1, c.h + 2 * e, x + c.w - 1 + k, y - e);
        }
        AtlasRegion r;
        r.name = f.name;
        r.x = x;
        r.y = y;
        r.width = c.w;
        r.height = c.h;
        // The offset is negated: content that began 12 pixels into its canvas gets frameX -12. The
        // frame size comes from the frame's own fields and not from the canvas, whose whole pixels
        // cannot hold a fractional size. An untrimmed frame gets no frame attributes in the XML.
        if (f.trim) {
            r.hasFrame = true;
            r.frameX = -c.x;
            r.frameY = -c.y;
            r.frameWidth = f.frameWidth;
            r.frameHeight = f.frameHeight;
        }
        atlas.regions.push_back(r);
    }
    atlas.picture.markDirty();
    return atlas;
}

// Positions and sizes are whole pixels and are streamed directly, while the frame values may be
// fractional and go through SvgDocument's number formatting.
std::string AtlasBuilder::xml(const Atlas& atlas, const std::string& imagePath)
{
    using N = SvgDocument;
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out << "<TextureAtlas imagePath=\"" << escape(imagePath) << "\">\n";
    for (const AtlasRegion& r : atlas.regions) {
        out << "  <SubTexture name=\"" << escape(r.name) << "\" x=\"" << r.x << "\" y=\"" << r.y
            << "\" width=\"" << r.width << "\" height=\"" << r.height << "\"";
        if (r.hasFrame) {
            out << " frameX=\"" << N::number(r.frameX) << "\" frameY=\"" << N::number(r.frameY)
                << "\" frameWidth=\"" << N::number(r.frameWidth) << "\" frameHeight=\""
                << N::number(r.frameHeight) << "\"";
        }
        out << "/>\n";
    }
    out << "</TextureAtlas>\n";
    return out.str();
}

} // namespace tools
