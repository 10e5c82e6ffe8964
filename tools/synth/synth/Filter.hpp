#pragma once

namespace synth {

// A state-variable filter (the trapezoidal, zero-delay-feedback form), stable for any cutoff below the
// Nyquist frequency and cheap to retune every few samples. The band-pass has a gain of 1 at its centre.
class Filter final {
public:
    enum class Type { Lowpass, Highpass, Bandpass, Notch };

    explicit Filter(Type type = Type::Lowpass) : type_(type) {}

    // cutoff in Hz, q the resonance (0.707 is flat, higher rings), sampleRate in Hz.
    void tune(double cutoff, double q, double sampleRate);
    float process(float in);
    void reset();

private:
    Type type_;
    double g_ = 0.0;
    double k_ = 1.414;
    double a1_ = 0.0;
    double a2_ = 0.0;
    double a3_ = 0.0;
    double ic1_ = 0.0;
    double ic2_ = 0.0;
};

} // namespace synth
