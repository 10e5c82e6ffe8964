/*
 * Feeds a mono sum of the input through a predelay line, then through two separate banks of
 * filters, one for each output channel. Inside a bank the combs run in parallel and are added up,
 * and the all-passes follow one after another. The lines and their positions live in the object,
 * so echoes still ringing at the end of one process call carry on into the next.
 */
#include "synth/Reverb.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace synth {

namespace {
// Delay lengths in samples at 44.1 kHz, mutually prime-ish so the echoes do not line up.
constexpr std::array<std::size_t, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<std::size_t, 4> kPasses = {556, 441, 341, 225};
constexpr std::size_t kStereoSpread = 23;
constexpr float kAllpassFeedback = 0.5F;
constexpr float kInputGain = 0.015F;
} // namespace

// Feedback peaks at 0.7 + 0.28 = 0.98, and staying below 1 is what lets the echoes die away. The
// predelay line holds at least one sample because its position wraps modulo its size.
Reverb::Reverb(double size, double damping, double predelay)
    : feedback_(0.7 + 0.28 * std::clamp(size, 0.0, 1.0)), damp_(0.4 * std::clamp(damping, 0.0, 1.0)),
      pre_(std::max<std::size_t>(1, static_cast<std::size_t>(predelay * Buffer::kSampleRate)), 0.0F)
{
    for (auto length : kCombs) {
        combsL_.push_back({std::vector<float>(length, 0.0F)});
        combsR_.push_back({std::vector<float>(length + kStereoSpread, 0.0F)});
    }
    for (auto length : kPasses) {
        passesL_.push_back({std::vector<float>(length, 0.0F)});
        passesR_.push_back({std::vector<float>(length + kStereoSpread, 0.0F)});
    }
}

float Reverb::run(float in, std::vector<Comb>& combs, std::vector<Allpass>& passes)
{
    float sum = 0.0F;
    const auto fb = static_cast<float>(feedback_);
    const auto damp = static_cast<float>(damp_);
    for (auto& c : combs) {
        const float out = c.line[c.pos];
        c.store = out * (1.0F - damp) + c.store * damp;
        c.line[c.pos] = in + c.store * fb;
        c.pos = (c.pos + 1) % c.line.size();
        sum += out;
    }
    for (auto& a : passes) {
        const float buffered = a.line[a.pos];
        const float out = buffered - sum;
        a.line[a.pos] = sum + buffered * kAllpassFeedback;
        a.pos = (a.pos + 1) % a.line.size();
        sum = out;
    }
    return sum;
}

void Reverb::process(const Buffer& in, double mix, Buffer& out)
{
    const auto wet = static_cast<float>(mix);
    for (std::size_t i = 0; i < in.frames(); ++i) {
        const float mono = (in.left[i] + in.right[i]) * kInputGain;
        // Read before the write, so the sample leaves after the full length of the line.
        const float delayed = pre_[prePos_];
        pre_[prePos_] = mono;
        prePos_ = (prePos_ + 1) % pre_.size();
        out.left[i] += run(delayed, combsL_, passesL_) * wet;
        out.right[i] += run(delayed, combsR_, passesR_) * wet;
    }
}

} // namespace synth
