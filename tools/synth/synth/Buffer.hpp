#pragma once

#include <cstddef>
#include <vector>

namespace synth {

// Stereo audio at the synthesiser's sample rate, one float vector a channel, full scale at ±1.
struct Buffer {
    static constexpr double kSampleRate = 44100.0;

    std::vector<float> left;
    std::vector<float> right;

    Buffer() = default;
    explicit Buffer(std::size_t frames) : left(frames, 0.0F), right(frames, 0.0F) {}

    std::size_t frames() const { return left.size(); }
    void resize(std::size_t frames)
    {
        left.resize(frames, 0.0F);
        right.resize(frames, 0.0F);
    }
};

} // namespace synth
