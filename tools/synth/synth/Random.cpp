/*
 * Steps a 64-bit state and scrambles it on output; equal seeds give equal sequences.
 */
#include "synth/Random.hpp"

namespace synth {

// Xorshift never leaves a zero state, so the lowest bit is forced on.
Random::Random(std::uint64_t seed) : state_(mix(seed, 0x9E3779B97F4A7C15ULL) | 1U)
{
}

std::uint64_t Random::next()
{
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1DULL;
}

double Random::uniform()
{
    // Keeps 53 bits, which a double holds exactly, so 1.0 is never reached.
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

std::uint64_t Random::mix(std::uint64_t seed, std::uint64_t salt)
{
    // splitmix64 finaliser
    std::uint64_t z = seed + salt * 0x9E3779B97F4A7C15ULL + 0x632BE59BD9B4E019ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

} // namespace synth
