#pragma once

#include "synth/Buffer.hpp"
#include "synth/NoteEvent.hpp"
#include "synth/Score.hpp"

#include <string>
#include <vector>

namespace synth {

// Turns a score into finished audio: every note, the bus effects, the hall, then the loudness target and
// the peak ceiling. A loop is rendered with the song's end sounding into its start (and its start's
// notes behind its end), so the last sample runs on into the first as if the song went round again.
class Renderer final {
public:
    struct Placed {
        std::string track; // empty for a patch played without a track
        std::string patch;
        NoteEvent note;
    };

    // Every note of one pass of the score, times in seconds from its start, in a fixed order.
    static std::vector<Placed> events(const Score& score);
    // Length in seconds of one pass of the song (whole bars); 0 when the score has no song.
    static double songSeconds(const Score& score);
    // Seconds from the start of the score at beat `beat`, swing applied.
    static double secondsAt(const Score& score, double beat);
    // The finished sound.
    static Buffer render(const Score& score);
};

} // namespace synth
