#include "platform/display/Rectangle.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(RectangleTest, OnlyRectanglesWithAnAreaIntersect)
{
    const Rectangle box{0.0, 0.0, 100.0, 100.0};
    struct Case {
        Rectangle other;
        bool intersects;
    };
    const Case cases[] = {
        {{50.0, 50.0, 100.0, 100.0}, true},
        {{10.0, 10.0, 1.0, 1.0}, true},
        {{-50.0, -50.0, 300.0, 300.0}, true},
        // Sharing an edge or a corner only.
        {{100.0, 0.0, 50.0, 100.0}, false},
        {{0.0, -50.0, 100.0, 50.0}, false},
        {{100.0, 100.0, 10.0, 10.0}, false},
        // No area: a line or a point inside, and sizes below zero whose corners lie inside.
        {{50.0, 10.0, 0.0, 50.0}, false},
        {{10.0, 50.0, 50.0, 0.0}, false},
        {{50.0, 50.0, 0.0, 0.0}, false},
        {{60.0, 60.0, -20.0, 30.0}, false},
        {{60.0, 60.0, 30.0, -20.0}, false},
        {{90.0, 90.0, -50.0, -50.0}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(box.intersects(c.other), c.intersects)
            << c.other.x << ", " << c.other.y << ", " << c.other.width << " x " << c.other.height;
        EXPECT_EQ(c.other.intersects(box), c.intersects) << "the other way round";
    }
}

} // namespace
} // namespace platform
