/*
 * Parses SVG transform lists and checks the result by moving one point, then checks that malformed
 * lists throw.
 */
#include "platform/vector/SvgTransform.hpp"

#include <gtest/gtest.h>

namespace {

using platform::Matrix;
using platform::vector::SvgTransform;

// The last transform in the list acts first: "translate(10,0) scale(2)" takes x from 1 to 2 to 12,
// while "scale(2) translate(10,0)" takes it from 1 to 11 to 22.
TEST(SvgTransform, ListsApplyRightToLeft)
{
    struct Case {
        const char* text;
        double x;
        double y;
    };
    // Where the point (1, 2) goes.
    for (const Case& c : {
             Case{"", 1, 2},
             Case{"translate(10)", 11, 2},
             Case{"translate(10,20)", 11, 22},
             Case{"scale(2)", 2, 4},
             Case{"scale(2 3)", 2, 6},
             Case{"matrix(1,0,0,1,5,-5)", 6, -3},
             Case{"rotate(90)", -2, 1},
             Case{"rotate(180, 1, 2)", 1, 2},
             Case{"translate(10,0) scale(2)", 12, 4},
             Case{"scale(2) translate(10,0)", 22, 4},
             Case{" translate( 1e1 , 0 ),scale(2)", 12, 4},
         }) {
        const auto p = SvgTransform::parse(c.text).transform(1, 2);
        EXPECT_NEAR(p.x, c.x, 1e-9) << c.text;
        EXPECT_NEAR(p.y, c.y, 1e-9) << c.text;
    }
    // Covers an unclosed list, an unknown name, wrong argument counts and a non-number.
    for (const char* bad :
         {"translate(1,", "spin(3)", "scale()", "matrix(1,2,3)", "translate(a)", "rotate(1,2)"}) {
        EXPECT_THROW(SvgTransform::parse(bad), std::invalid_argument) << bad;
    }
}

} // namespace
