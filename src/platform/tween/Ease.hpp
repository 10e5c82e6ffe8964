#pragma once

#include <functional>

namespace platform {

// An easing curve: progress in [0, 1] of the time to progress of the value (0 at 0, 1 at 1;
// between them it may leave [0, 1]).
using EaseFunction = std::function<double(double)>;

// The eases tweens use.
class Ease final {
public:
    Ease() = delete;

    static double linear(double t) { return t; }
    // Quadratic ease-out: fast start, slow end. The default of tweens.
    static double quadOut(double t) { return t * (2.0 - t); }
    // Cubic ease-in-out: slow at both ends.
    static double cubicInOut(double t);
    // Elastic ease-in: swings with growing amplitude before it springs to the end. amplitude
    // below 1 is taken as 1; period: the length of one swing as a part of the duration.
    static EaseFunction elasticIn(double amplitude = 1.0, double period = 0.3);
};

} // namespace platform
