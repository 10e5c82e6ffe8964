/*
 * Maps cutoff and resonance to coefficients, then runs each sample through two integrator states
 * that carry over between calls. Retuning leaves those states alone, so a sweep continues from the
 * sound so far.
 */
#include "synth/Filter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

void Filter::tune(double cutoff, double q, double sampleRate)
{
    // tan has a pole at half the sample rate, so the cutoff stops short of it: 21609 Hz at 44100.
    const double f = std::clamp(cutoff, 10.0, sampleRate * 0.49);
    g_ = std::tan(std::numbers::pi * f / sampleRate);
    k_ = 1.0 / std::max(q, 0.05);
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

float Filter::process(float input)
{
    const auto in = static_cast<double>(input);
    const double v3 = in - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    switch (type_) {
    case Type::Lowpass:
        return static_cast<float>(v2);
    case Type::Highpass:
        return static_cast<float>(in - k_ * v1 - v2);
    case Type::Bandpass:
        return static_cast<float>(k_ * v1);
    case Type::Notch:
        return static_cast<float>(in - k_ * v1);
    }
    return input;
}

void Filter::reset()
{
    ic1_ = 0.0;
    ic2_ = 0.0;
}

} // namespace synth
