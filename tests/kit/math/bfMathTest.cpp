/*
 * Pins the results of static maths helpers for quadrants, angles, distances, zero filling, random
 * ranges and ages. Where the rules have edge cases, a table pairs inputs with expected values, and
 * a label in each failure message tells the rows apart.
 */
#include "kit/math/bfMath.hpp"

#include "kit/utils/Random/BRandom.hpp"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace {

using kit::bfMath;
using Point = kit::bfMath::Point;

// Each case puts point a one unit away from b = (5, 5) in one direction (y grows downward).
struct Direction {
    const char* name;
    Point a;
    int quadrant;
    double angle;
};

constexpr Point B{5, 5};

TEST(bfMath, QuadAndAngleOnTheAxesAndDiagonals)
{
    for (const Direction& d : {
             // Angles are in degrees and are not wrapped to one turn: right is 360 rather than 0,
             // and below right is 360 + 45 = 405.
             Direction{"right", {6, 5}, 3, 360},
             Direction{"left", {4, 5}, 2, 180},
             Direction{"above", {5, 4}, 3, 270},
             Direction{"below", {5, 6}, 1, 90},
             Direction{"below right", {6, 6}, 4, 405},
             Direction{"below left", {4, 6}, 1, 135},
             Direction{"above left", {4, 4}, 2, 225},
             Direction{"above right", {6, 4}, 3, 315},
         }) {
        EXPECT_EQ(bfMath::quad(d.a, B), d.quadrant) << d.name;
        EXPECT_NEAR(bfMath::angle2points(d.a, B), d.angle, 1e-9) << d.name;
    }
    // Equal points still get a quadrant but have no direction, so callers must expect NaN from the
    // angle.
    EXPECT_EQ(bfMath::quad(B, B), 3);
    EXPECT_TRUE(std::isnan(bfMath::angle2points(B, B)));
}

TEST(bfMath, DistancesVectorsAndAngles)
{
    EXPECT_DOUBLE_EQ(bfMath::distancia2points({3, 4}, {0, 0}), 5.0);
    const Point v = bfMath::vec2points({3, 4}, {1, 1});
    EXPECT_DOUBLE_EQ(v.x, 2.0);
    EXPECT_DOUBLE_EQ(v.y, 3.0);
    const Point p = bfMath::pointFromAngleLength(std::numbers::pi / 2, 2);
    // The cosine of pi / 2 is not exactly zero in floating point, hence the tolerance.
    EXPECT_NEAR(p.x, 0.0, 1e-12);
    EXPECT_NEAR(p.y, 2.0, 1e-12);
    EXPECT_DOUBLE_EQ(bfMath::radians(180), std::numbers::pi);
}

TEST(bfMath, ZeroFill)
{
    struct Case {
        double number;
        int width;
        bool atRight;
        const char* text;
    };
    // The width is a minimum, so 123 is not cut to two characters. The decimal point counts
    // towards it, which makes 2.5 "002.5", and filling at the right turns 7 into "700".
    for (const Case& c : {Case{7, 3, false, "007"}, Case{7, 3, true, "700"}, Case{123, 2, false, "123"},
                          Case{123, 3, false, "123"}, Case{2.5, 5, false, "002.5"}, Case{0, 0, false, "0"}}) {
        EXPECT_EQ(bfMath::zeroFill(c.number, c.width, c.atRight), c.text) << c.number << " to " << c.width;
    }
}

TEST(bfMath, RandRangeStaysInRangeAndRoundsWhenAsked)
{
    // A fixed seed makes the draws repeat from run to run.
    kit::BRandom::seed(7);
    for (int draw = 0; draw < 1000; ++draw) {
        const double real = bfMath::randRange(-2, 3);
        EXPECT_GE(real, -2.0);
        EXPECT_LT(real, 3.0);
        // With rounding the upper end can be reached, so the bound is 3 inclusive; the plain draw
        // stays below 3.
        const double whole = bfMath::randRange(-2, 3, true);
        EXPECT_EQ(whole, std::floor(whole));
        EXPECT_GE(whole, -2.0);
        EXPECT_LE(whole, 3.0);
    }
}

TEST(bfMath, YearsOld)
{
    using namespace std::chrono;
    constexpr year_month_day birth{year{2000}, June, day{15}};
    struct Case {
        year_month_day today;
        unsigned years;
    };
    // The month decides before the day: 31 January still gives 23 and 1 December already gives 24.
    // A date before birth gives 0 rather than a wrapped unsigned value.
    for (const Case& c : {Case{{year{2024}, June, day{14}}, 23}, Case{{year{2024}, June, day{15}}, 24},
                          Case{{year{2024}, January, day{31}}, 23}, Case{{year{2024}, December, day{1}}, 24},
                          Case{{year{1999}, December, day{1}}, 0}}) {
        EXPECT_EQ(bfMath::getYearsOld(birth, c.today), c.years) << static_cast<int>(c.today.year());
    }
    // With no date passed the result depends on the day of the run, so only a lower bound can
    // hold.
    EXPECT_GE(bfMath::getYearsOld(birth), 24U);
}

} // namespace
