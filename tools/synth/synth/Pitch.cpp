/*
 * Converts note names to MIDI numbers in one scan from left to right, and MIDI numbers to
 * frequencies.
 */
#include "synth/Pitch.hpp"

#include <cmath>

namespace synth {

std::optional<int> Pitch::parse(std::string_view name)
{
    if (name.size() < 2) {
        return std::nullopt;
    }
    // Semitones above C, where each octave begins: B3 is 59, C4 is 60.
    static constexpr int kSteps[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') {
        return std::nullopt;
    }
    int semitone = kSteps[letter - 'A'];
    std::size_t at = 1;
    if (name[at] == '#') {
        ++semitone;
        ++at;
    } else if (name[at] == 'b') {
        --semitone;
        ++at;
    }
    bool negative = false;
    if (at < name.size() && name[at] == '-') {
        negative = true;
        ++at;
    }
    if (at >= name.size()) {
        return std::nullopt;
    }
    int octave = 0;
    for (; at < name.size(); ++at) {
        if (name[at] < '0' || name[at] > '9') {
            return std::nullopt;
        }
        octave = octave * 10 + (name[at] - '0');
        // Checked at every digit, so a long number cannot overflow.
        if (octave > 10) {
            return std::nullopt;
        }
    }
    if (negative) {
        octave = -octave;
    }
    // The accidental may cross the octave: Cb4 is 60 - 1 = 59.
    return (octave + 1) * 12 + semitone;
}

double Pitch::frequency(double midi)
{
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

} // namespace synth
