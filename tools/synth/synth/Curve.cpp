/*
 * Looks up a breakpoint curve by clamping at both ends and interpolating between the two
 * neighbouring points.
 */
#include "synth/Curve.hpp"

#include <algorithm>

namespace synth {

Curve::Curve(double value) : points_{{0.0, value}}
{
}

Curve::Curve(std::vector<Point> points) : points_(std::move(points))
{
}

double Curve::at(double seconds) const
{
    if (points_.empty()) {
        return 0.0;
    }
    if (seconds <= points_.front().time) {
        return points_.front().value;
    }
    if (seconds >= points_.back().time) {
        return points_.back().value;
    }
    // The early returns above guarantee a point on either side. Where two inner points share a
    // time, the later one applies from that instant on. Between (0, 0) and (2, 10), 0.5 seconds
    // gives 2.5.
    const auto next = std::upper_bound(points_.begin(), points_.end(), seconds,
                                       [](double t, const Point& p) { return t < p.time; });
    const auto prev = next - 1;
    const double span = next->time - prev->time;
    if (span <= 0.0) {
        return next->value;
    }
    return prev->value + (next->value - prev->value) * (seconds - prev->time) / span;
}

double Curve::end() const
{
    return points_.empty() ? 0.0 : points_.back().time;
}

} // namespace synth
