#pragma once

#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"

namespace platform {

// A 2D affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Matrix {
    double a = 1.0;
    double b = 0.0;
    double c = 0.0;
    double d = 1.0;
    double tx = 0.0;
    double ty = 0.0;

    static Matrix translation(double x, double y) { return {1.0, 0.0, 0.0, 1.0, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0.0, 0.0, sy, 0.0, 0.0}; }
    // angle in radians; positive turns clockwise on screen (y points down).
    static Matrix rotation(double angle);

    // This transform followed by next.
    Matrix then(const Matrix& next) const;
    // The transform that undoes this one; the identity when this one cannot be undone (zero scale).
    Matrix inverted() const;

    Point transform(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point transform(double x, double y) const { return transform(Point{x, y}); }
    // The axis-aligned bounds of the transformed rectangle.
    Rectangle transformBounds(const Rectangle& r) const;

    bool operator==(const Matrix&) const = default;
};

} // namespace platform
