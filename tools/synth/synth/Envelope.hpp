#pragma once

namespace synth {

// Attack, decay, sustain, release. The attack rises in a straight line; decay and release are
// exponential-shaped curves that land exactly on their target (sustain level, then silence) at the end of
// their time, so a note never ends on a step.
class Envelope final {
public:
    Envelope() = default;
    // attack, decay and release in seconds, sustain as a level from 0 to 1.
    Envelope(double attack, double decay, double sustain, double release);

    // Level from 0 to 1 at `seconds` after the note started, for a key held `gate` seconds.
    double at(double seconds, double gate) const;
    // Seconds after the start when the level reaches silence for good.
    double end(double gate) const;

    double attack() const { return attack_; }
    double decay() const { return decay_; }
    double sustain() const { return sustain_; }
    double release() const { return release_; }

private:
    double held(double seconds) const;

    double attack_ = 0.002;
    double decay_ = 0.1;
    double sustain_ = 1.0;
    double release_ = 0.05;
};

} // namespace synth
