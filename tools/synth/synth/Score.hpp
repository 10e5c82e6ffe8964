#pragma once

#include "synth/Patch.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace synth {

// A mixer channel: which patch its melodic patterns play, how loud, where, how much hall.
struct Track {
    std::string name;
    std::string patch;   // empty for a drum track whose grids name their own patches
    double volume = 1.0; // linear
    double pan = 0.0;    // -1 left to 1 right
    double reverb = 0.0; // send to the shared hall, linear
    double gate = 0.9;   // share of a note's written length that the key is held
    int line = 0;
};

// A note or chord of a pattern; time in beats (quarter notes) from the pattern's start.
struct PatternNote {
    double beat = 0.0;
    double length = 1.0; // beats
    std::vector<int> midi;
    double velocity = 0.8;
    double gateScale = 1.0; // staccato and legato marks
    std::string patch;      // grid rows: the patch of the row; empty: the track's patch
};

struct Pattern {
    std::string name;
    int bars = 0;
    std::vector<PatternNote> notes;
    int line = 0;
};

// One use of a pattern in a section: the pattern (empty for bars of rest), a transposition, its bars.
struct PatternUse {
    std::string pattern;
    int transpose = 0; // semitones
    int bars = 1;
};

struct SectionPart {
    std::string track;
    double gain = 1.0; // linear, for this section only
    std::vector<PatternUse> uses;
    int line = 0;
};

struct Section {
    std::string name;
    int bars = 0;
    std::vector<SectionPart> parts;
    int line = 0;
};

// A note placed in seconds rather than bars (sound effects).
struct TimedNote {
    double time = 0.0; // seconds, or beats when inBeats
    bool inBeats = false;
    std::string target; // a track or a patch
    double midi = 60.0;
    double gate = 0.1; // seconds
    double velocity = 0.8;
    int line = 0;
};

struct Hall {
    double size = 0.75;
    double damping = 0.5;
    double predelay = 0.02; // seconds
};

struct Score {
    std::string file;
    double tempo = 120.0; // beats (quarter notes) a minute
    int meterTop = 4;
    int meterBottom = 4;
    double swing = 0.5; // where an off-beat eighth falls within its beat: 0.5 straight, 0.67 triplet
    std::string key;    // the key the tune is written in, as a reader's note
    bool loop = false;  // rendered as a seamless loop of whole bars
    int channels = 2;
    std::uint64_t seed = 1;
    double loudness = -16.0;      // target, dB (K-weighted; loops: whole file, others: loudest 0.4 s)
    double peak = -3.0;           // ceiling, dBFS
    double tail = 0.2;            // seconds kept after the last sound of a one-shot, before the silence trim
    std::optional<double> length; // seconds of a one-shot, instead of the computed length
    double humanTime = 0.0;       // seconds of random timing spread
    double humanVelocity = 0.0;   // random velocity spread
    Hall hall;

    std::map<std::string, Patch> patches;
    std::map<std::string, Track> tracks;
    std::map<std::string, Pattern> patterns;
    std::map<std::string, Section> sections;
    std::vector<std::string> song;
    int songLine = 0;
    std::vector<TimedNote> timed;

    double beatsPerBar() const { return meterTop * 4.0 / meterBottom; }
};

} // namespace synth
