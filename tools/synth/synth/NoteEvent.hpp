#pragma once

#include <cstdint>
#include <optional>

namespace synth {

// One note to sound: when, how long the key is held, which pitch, how hard.
struct NoteEvent {
    double start = 0.0;              // seconds from the start of the render
    double gate = 0.1;               // seconds the key is held
    double midi = 60.0;              // MIDI note number, fractions allowed
    double velocity = 0.8;           // 0 to 1
    double gain = 1.0;               // linear level on top of the velocity (a section's level)
    std::optional<double> glideFrom; // MIDI note the pitch slides from, for patches with a glide
    std::uint64_t seed = 1;          // noise and phases of this note
};

} // namespace synth
