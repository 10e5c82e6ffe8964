#pragma once

#include <cstdint>

namespace synth {

// A small fast generator (xorshift64*) so that every render of the same score gives the same samples.
class Random final {
public:
    explicit Random(std::uint64_t seed);

    std::uint64_t next();
    // Uniform in [0, 1).
    double uniform();
    // Uniform in [-1, 1).
    double bipolar() { return uniform() * 2.0 - 1.0; }

    // A seed for a sub-generator, mixed from a parent seed and a salt (an event index, a layer index).
    static std::uint64_t mix(std::uint64_t seed, std::uint64_t salt);

private:
    std::uint64_t state_;
};

} // namespace synth
