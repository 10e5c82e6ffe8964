#pragma once

#include <optional>
#include <string_view>

namespace synth {

// Note names in scientific pitch notation: a letter A to G, an optional sharp (#) or flat (b), an octave
// number. C4 is middle C (MIDI 60), A4 is 440 Hz.
class Pitch final {
public:
    // MIDI note number of a name such as "C4", "F#3" or "Bb5"; nothing when it is not a note name.
    static std::optional<int> parse(std::string_view name);
    // Frequency in Hz of a MIDI note number, fractional numbers allowed (equal temperament).
    static double frequency(double midi);
};

} // namespace synth
