/*
 * Combines two rectangles through their edges, then turns the edges back into a corner and a size.
 */
#include "platform/display/Rectangle.hpp"

#include <algorithm>

namespace platform {

Rectangle Rectangle::united(const Rectangle& o) const
{
    const double l = std::min(x, o.x);
    const double t = std::min(y, o.y);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
}

Rectangle Rectangle::intersection(const Rectangle& o) const
{
    const double l = std::max(x, o.x);
    const double t = std::max(y, o.y);
    const double r = std::min(right(), o.right());
    const double b = std::min(bottom(), o.bottom());
    // Rectangles that merely touch, such as 0 to 10 and 10 to 20, also give the default rectangle.
    if (r <= l || b <= t) {
        return {};
    }
    return {l, t, r - l, b - t};
}

} // namespace platform
