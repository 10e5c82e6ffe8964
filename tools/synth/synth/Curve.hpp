#pragma once

#include <vector>

namespace synth {

// A value that changes over time, given as breakpoints (time in seconds, value) joined by straight lines.
// Before the first point the curve holds the first value, after the last point the last value. An empty
// curve is the constant 0.
class Curve final {
public:
    struct Point {
        double time; // seconds from the start of the note
        double value;
    };

    Curve() = default;
    // A constant curve.
    explicit Curve(double value);
    // Points must be sorted by time (the parser checks it).
    explicit Curve(std::vector<Point> points);

    double at(double seconds) const;
    // Time of the last point in seconds; 0 for an empty or constant curve.
    double end() const;
    bool empty() const { return points_.empty(); }
    bool constant() const { return points_.size() <= 1; }
    const std::vector<Point>& points() const { return points_; }

private:
    std::vector<Point> points_;
};

} // namespace synth
