#pragma once

#include "platform/display/Point.hpp"

namespace platform {

// An axis-aligned rectangle: top-left corner and size, in the units of its space.
struct Rectangle {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0.0 || height <= 0.0; }

    // Inside when on the left or top edge, outside on the right or bottom edge.
    bool contains(double px, double py) const
    {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
    // True when the two share an area; rectangles that only share an edge do not intersect, and
    // an empty one (no width or height, or a size below zero) intersects nothing.
    bool intersects(const Rectangle& o) const
    {
        return !isEmpty() && !o.isEmpty() && x < o.right() && o.x < right() && y < o.bottom() &&
               o.y < bottom();
    }
    // The smallest rectangle that holds both.
    Rectangle united(const Rectangle& o) const;
    // The shared area, empty (0 × 0) when there is none.
    Rectangle intersection(const Rectangle& o) const;

    bool operator==(const Rectangle&) const = default;
};

} // namespace platform
