#include "synth/Envelope.hpp"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {
// Steepness of the decay and release curves: 5 time constants over the segment.
constexpr double kSteepness = 5.0;

// Falls from 1 to 0 over `length` seconds, exponential-shaped, exactly 0 at the end.
double fall(double t, double length)
{
    if (length <= 0.0 || t >= length) {
        return 0.0;
    }
    if (t <= 0.0) {
        return 1.0;
    }
    const double floor = std::exp(-kSteepness);
    return (std::exp(-kSteepness * t / length) - floor) / (1.0 - floor);
}
} // namespace

Envelope::Envelope(double attack, double decay, double sustain, double release)
    : attack_(std::max(0.0, attack)), decay_(std::max(0.0, decay)), sustain_(std::clamp(sustain, 0.0, 1.0)),
      release_(std::max(0.0, release))
{
}

double Envelope::held(double t) const
{
    if (t < attack_) {
        return t / attack_;
    }
    return sustain_ + (1.0 - sustain_) * fall(t - attack_, decay_);
}

double Envelope::at(double seconds, double gate) const
{
    if (seconds < 0.0) {
        return 0.0;
    }
    if (seconds < gate) {
        return held(seconds);
    }
    return held(gate) * fall(seconds - gate, release_);
}

double Envelope::end(double gate) const
{
    if (sustain_ <= 0.0 && gate >= attack_ + decay_) {
        return attack_ + decay_;
    }
    return std::max(gate, 0.0) + release_;
}

} // namespace synth
