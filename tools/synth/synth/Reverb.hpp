#pragma once

#include "synth/Buffer.hpp"

#include <vector>

namespace synth {

// A hall: eight damped comb filters and four all-passes a channel (the well-known Schroeder-Moorer
// design), the right channel's delays a little longer than the left's for width.
class Reverb final {
public:
    // size 0 to 1 (a closet to a cathedral), damping 0 to 1 (bright to dull), predelay in seconds.
    Reverb(double size, double damping, double predelay = 0.0);

    // Adds the wet signal of `in` (scaled by `mix`) to `out`; both the same length.
    void process(const Buffer& in, double mix, Buffer& out);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t pos = 0;
        float store = 0.0F;
    };
    struct Allpass {
        std::vector<float> line;
        std::size_t pos = 0;
    };

    float run(float in, std::vector<Comb>& combs, std::vector<Allpass>& passes);

    double feedback_;
    double damp_;
    std::vector<float> pre_;
    std::size_t prePos_ = 0;
    std::vector<Comb> combsL_, combsR_;
    std::vector<Allpass> passesL_, passesR_;
};

} // namespace synth
