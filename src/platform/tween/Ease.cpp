/*
 * Computes the two easing curves that need more than one expression: a piecewise cubic, and an
 * elastic swing returned as a callable that carries its prepared constants.
 */
#include "platform/tween/Ease.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

double Ease::cubicInOut(double t)
{
    if (t < 0.5) {
        return 4.0 * t * t * t;
    }
    const double u = 2.0 * t - 2.0;
    return 0.5 * u * u * u + 1.0;
}

EaseFunction Ease::elasticIn(double amplitude, double period)
{
    constexpr double twoPi = 2.0 * std::numbers::pi;
    const double a = std::max(1.0, amplitude);
    const double p = period > 0.0 ? period : 0.3;
    // The phase shift makes the curve arrive at 1: at u = 0 the formula gives a * (1 / a).
    const double s = p / twoPi * std::asin(1.0 / a);
    return [a, p, s](double t) {
        if (t <= 0.0) {
            return 0.0;
        }
        if (t >= 1.0) {
            return 1.0;
        }
        const double u = t - 1.0;
        return -(a * std::pow(2.0, 10.0 * u) * std::sin((u - s) * twoPi / p));
    };
}

} // namespace platform
