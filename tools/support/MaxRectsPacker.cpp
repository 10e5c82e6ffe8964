/*
 * Packs rectangles by keeping a list of free rectangles that may overlap each other, each as large
 * as the space allows. An insert picks the best free rectangle, cuts the placed one out of every
 * free rectangle it touches, then drops those that lie inside another. A failed insert leaves the
 * list as it was.
 */
#include "support/MaxRectsPacker.hpp"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace tools {

namespace {

// Shared edges count as inside, so equal rectangles contain each other.
bool contains(const MaxRectsPacker::Rect& outer, const MaxRectsPacker::Rect& inner)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

} // namespace

MaxRectsPacker::MaxRectsPacker(int width, int height)
{
    free_.push_back({0, 0, width, height});
}

std::optional<MaxRectsPacker::Rect> MaxRectsPacker::insert(int w, int h)
{
    std::optional<Rect> best;
    int bestShort = INT_MAX;
    int bestLong = INT_MAX;
    for (const Rect& f : free_) {
        if (f.w < w || f.h < h) {
            continue;
        }
        const int dw = f.w - w;
        const int dh = f.h - h;
        const int shortSide = std::min(dw, dh);
        const int longSide = std::max(dw, dh);
        // Least leftover on the tighter side wins, then least on the other side, then the topmost
        // and leftmost position. A 60 x 50 request leaves 10 and 50 in a free 70 x 100 but 40 and
        // 30 in a 100 x 80, so the first wins with 10 against 30.
        const bool better = shortSide < bestShort || (shortSide == bestShort && longSide < bestLong) ||
                            (shortSide == bestShort && longSide == bestLong &&
                             (f.y < best->y || (f.y == best->y && f.x < best->x)));
        if (better) {
            best = Rect{f.x, f.y, w, h};
            bestShort = shortSide;
            bestLong = longSide;
        }
    }
    if (best) {
        splitFreeRects(*best);
        prune();
    }
    return best;
}

void MaxRectsPacker::splitFreeRects(const Rect& u)
{
    std::vector<Rect> next;
    next.reserve(free_.size() + 4);
    for (const Rect& f : free_) {
        // Strict comparisons: a free rectangle that only shares an edge with the placed one stays
        // whole.
        const bool overlaps = u.x < f.x + f.w && u.x + u.w > f.x && u.y < f.y + f.h && u.y + u.h > f.y;
        if (!overlaps) {
            next.push_back(f);
            continue;
        }
        // Up to four strips remain, each spanning the full height or width of the old rectangle,
        // so they overlap at the corners. Placing 30 x 20 in the corner of an empty 100 x 100 bin
        // leaves 70 x 100 at (30, 0) and 100 x 80 at (0, 20).
        if (u.x > f.x) {
            next.push_back({f.x, f.y, u.x - f.x, f.h});
        }
        if (u.x + u.w < f.x + f.w) {
            next.push_back({u.x + u.w, f.y, f.x + f.w - (u.x + u.w), f.h});
        }
        if (u.y > f.y) {
            next.push_back({f.x, f.y, f.w, u.y - f.y});
        }
        if (u.y + u.h < f.y + f.h) {
            next.push_back({f.x, u.y + u.h, f.w, f.y + f.h - (u.y + u.h)});
        }
    }
    free_ = std::move(next);
}

void MaxRectsPacker::prune()
{
    std::vector<bool> gone(free_.size(), false);
    for (std::size_t i = 0; i < free_.size(); ++i) {
        if (gone[i]) {
            continue;
        }
        for (std::size_t j = 0; j < free_.size(); ++j) {
            // Skipping dropped rectangles matters for equal pairs: the first is dropped because of
            // the second, and the second then survives instead of both vanishing.
            if (i == j || gone[j]) {
                continue;
            }
            if (contains(free_[j], free_[i])) {
                gone[i] = true;
                break;
            }
        }
    }
    std::vector<Rect> kept;
    for (std::size_t i = 0; i < free_.size(); ++i) {
        if (!gone[i]) {
            kept.push_back(free_[i]);
        }
    }
    free_ = std::move(kept);
}

} // namespace tools
