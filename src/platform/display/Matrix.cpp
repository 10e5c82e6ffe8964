/*
 * Builds, chains and inverts affine transforms, applying the left-hand matrix first, and bounds
 * transformed rectangles.
 */
#include "platform/display/Matrix.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

Matrix Matrix::rotation(double angle)
{
    const double cs = std::cos(angle);
    const double sn = std::sin(angle);
    return {cs, sn, -sn, cs, 0.0, 0.0};
}

Matrix Matrix::then(const Matrix& n) const
{
    return {a * n.a + b * n.c, a * n.b + b * n.d,          c * n.a + d * n.c,
            c * n.b + d * n.d, tx * n.a + ty * n.c + n.tx, tx * n.b + ty * n.d + n.ty};
}

Matrix Matrix::inverted() const
{
    // The determinant is the area scale, and each term of the inverse divides by it: scaling(0, 2)
    // gives 0 and so returns the identity.
    const double det = a * d - b * c;
    if (det == 0.0) {
        return {};
    }
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Rectangle Matrix::transformBounds(const Rectangle& r) const
{
    // Turning can make any corner the extreme one: a quarter turn takes {0, 0, 10, 20} to about
    // {-20, 0, 20, 10}.
    const Point p[4] = {transform(r.x, r.y), transform(r.right(), r.y), transform(r.x, r.bottom()),
                        transform(r.right(), r.bottom())};
    double minX = p[0].x;
    double maxX = p[0].x;
    double minY = p[0].y;
    double maxY = p[0].y;
    for (const auto& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace platform
