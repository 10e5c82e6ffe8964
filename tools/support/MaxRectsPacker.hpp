#pragma once

#include <optional>
#include <vector>

namespace tools {

// Places rectangles in a bin of fixed size with the maximal-rectangles method (best short side fit).
// The result depends only on the order and sizes of the requests, so packing is reproducible.
class MaxRectsPacker final {
public:
    struct Rect {
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
    };

    // Bin size in pixels.
    MaxRectsPacker(int width, int height);

    // Where a w x h rectangle goes, or nothing when it no longer fits.
    std::optional<Rect> insert(int w, int h);

private:
    void splitFreeRects(const Rect& used);
    void prune();

    std::vector<Rect> free_;
};

} // namespace tools
