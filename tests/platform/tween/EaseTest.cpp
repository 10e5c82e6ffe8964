#include "platform/tween/Ease.hpp"

#include <cmath>

#include <gtest/gtest.h>

using platform::Ease;

TEST(Ease, SamplePoints)
{
    struct Case {
        const char* name;
        platform::EaseFunction ease;
        double t;
        double expected;
    };
    const Case cases[] = {
        {"linear", Ease::linear, 0.25, 0.25},
        {"quadOut", Ease::quadOut, 0.5, 0.75},
        {"quadOut", Ease::quadOut, 0.25, 0.4375},
        {"cubicInOut", Ease::cubicInOut, 0.25, 0.0625},
        {"cubicInOut", Ease::cubicInOut, 0.5, 0.5},
        {"cubicInOut", Ease::cubicInOut, 0.75, 0.9375},
        // a = 1, p = 0.3, so s = p / 4 and f(t) = -2^(10(t-1)) · sin((t - 1 - s) · 2π / p):
        // t = 0.7 gives -2^-3 · sin(-2.5π) = 0.125, t = 0.85 gives -2^-1.5, t = 0.925 a zero crossing.
        {"elasticIn", Ease::elasticIn(1.0, 0.3), 0.7, 0.125},
        {"elasticIn", Ease::elasticIn(1.0, 0.3), 0.85, -0.35355339059327373},
        {"elasticIn", Ease::elasticIn(1.0, 0.3), 0.925, 0.0},
        // An amplitude below 1 is taken as 1.
        {"elasticIn", Ease::elasticIn(0.2, 0.3), 0.85, -0.35355339059327373},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.ease(c.t), c.expected, 1e-9) << c.name << " at " << c.t;
    }
    for (const auto& ease : {platform::EaseFunction(Ease::linear), platform::EaseFunction(Ease::quadOut),
                             platform::EaseFunction(Ease::cubicInOut), Ease::elasticIn(2.0, 0.4)}) {
        EXPECT_NEAR(ease(0.0), 0.0, 1e-12);
        EXPECT_NEAR(ease(1.0), 1.0, 1e-12);
    }
    // A larger amplitude swings further.
    EXPECT_GT(std::abs(Ease::elasticIn(3.0, 0.3)(0.9)), 3.0 * std::abs(Ease::elasticIn(1.0, 0.3)(0.9)));
}
