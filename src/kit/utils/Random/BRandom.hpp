#pragma once

#include <cstdint>

namespace kit {

// Random numbers for everything in the game, from one engine. It starts from a seed taken from
// the system; tests seed it to get a known sequence.
class BRandom final {
public:
    BRandom() = delete;

    // Restarts the engine's sequence from the seed.
    static void seed(std::uint64_t value);

    // A whole number from min to max, both included, each equally likely: floor(r * (1 + max -
    // min)) + min with r uniform in [0, 1).
    static int getInt(int min, int max);

    // r * (max - min) + min with r uniform in [0, 1): a real in [min, max).
    static double getReal(double min, double max);
};

} // namespace kit
