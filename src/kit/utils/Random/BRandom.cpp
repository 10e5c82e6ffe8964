#include "kit/utils/Random/BRandom.hpp"

#include <cmath>
#include <random>

namespace kit {

namespace {

std::mt19937_64 engine{std::random_device{}()};

// Uniform in [0, 1): 53 random bits, so 1 itself can never come out.
double unit()
{
    constexpr double scale = 1.0 / 9007199254740992.0; // 2^-53
    return static_cast<double>(engine() >> 11U) * scale;
}

} // namespace

void BRandom::seed(std::uint64_t value)
{
    engine.seed(value);
}

int BRandom::getInt(int min, int max)
{
    const double span = 1.0 + static_cast<double>(max) - static_cast<double>(min);
    const double value = std::floor(unit() * span) + static_cast<double>(min);
    // Rounding of the product must not give max + 1 for the widest ranges.
    if (span > 0.0 && value > static_cast<double>(max)) {
        return max;
    }
    return static_cast<int>(value);
}

double BRandom::getReal(double min, double max)
{
    return unit() * (max - min) + min;
}

} // namespace kit
