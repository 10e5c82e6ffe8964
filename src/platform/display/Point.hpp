#pragma once

namespace platform {

// A 2D point or vector in the units of the space it belongs to (stage points, local points).
struct Point {
    double x = 0.0;
    double y = 0.0;

    bool operator==(const Point&) const = default;
};

} // namespace platform
