/*
 * Checks the bounds and repeatability of random draws made through static calls, where seeding
 * fixes the draws that follow.
 */
#include "kit/utils/Random/BRandom.hpp"

#include <vector>

#include <gtest/gtest.h>

namespace {

using kit::BRandom;

TEST(BRandom, GetIntOfOneValueRangeGivesThatValue)
{
    for (int draw = 0; draw < 100; ++draw) {
        EXPECT_EQ(BRandom::getInt(3, 3), 3);
    }
}

TEST(BRandom, GetIntReachesBothEndsAndNothingBeyond)
{
    BRandom::seed(1234);
    // One counter for each value from 0 to 1000, both included. Even draws would hit each about
    // 200 times, so an end left at zero means the range excludes it.
    std::vector<int> seen(1001, 0);
    for (int draw = 0; draw < 200000; ++draw) {
        const int value = BRandom::getInt(0, 1000);
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 1000);
        ++seen[static_cast<std::size_t>(value)];
    }
    EXPECT_GT(seen.front(), 0);
    EXPECT_GT(seen.back(), 0);
    EXPECT_EQ(BRandom::getInt(-5, -5), -5);
}

TEST(BRandom, GetRealIsHalfOpenAndSeedRepeatsTheSequence)
{
    BRandom::seed(99);
    std::vector<double> first;
    for (int draw = 0; draw < 1000; ++draw) {
        first.push_back(BRandom::getReal(-2, 2));
        EXPECT_GE(first.back(), -2.0);
        EXPECT_LT(first.back(), 2.0);
    }
    // The same seed and arguments must give bit-identical doubles.
    BRandom::seed(99);
    for (const double value : first) {
        EXPECT_EQ(BRandom::getReal(-2, 2), value);
    }
}

} // namespace
