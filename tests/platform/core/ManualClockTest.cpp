/*
 * Checks that the hand-driven clock adds positive steps (5 + 16.5 = 21.5) and ignores negative
 * ones.
 */
#include "doubles/core/ManualClock.hpp"

#include <gtest/gtest.h>

TEST(ManualClock, MovesOnlyForwardWhenTold)
{
    platform::ManualClock clock(5.0);
    EXPECT_DOUBLE_EQ(clock.now(), 5.0);
    clock.advance(16.5);
    EXPECT_DOUBLE_EQ(clock.now(), 21.5);
    clock.advance(-10.0);
    EXPECT_DOUBLE_EQ(clock.now(), 21.5);
}
