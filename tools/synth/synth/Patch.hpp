#pragma once

#include "synth/Curve.hpp"
#include "synth/Envelope.hpp"
#include "synth/Filter.hpp"

#include <optional>
#include <string>
#include <vector>

namespace synth {

// What one layer of a patch makes. A patch sounds its layers together for every note.
enum class Wave { Sine, Triangle, Saw, Square, Pulse, Noise, Pluck, Additive, Fm };
enum class NoiseColor { White, Pink, Brown };

struct FilterStage {
    Filter::Type type = Filter::Type::Lowpass;
    Curve cutoff{1000.0}; // Hz over the note's time, at middle C when key tracking is used
    double q = 0.707;
    double track = 0.0; // 1: the cutoff follows the note's pitch one to one; 0: fixed
};

struct Partial {
    double ratio; // frequency as a multiple of the note's
    double amp;   // linear level
};

// Vowel formants over time: F1, F2, F3 in Hz, each a curve.
struct Formant {
    Curve f1;
    Curve f2;
    Curve f3;
    double shift = 1.0; // multiplies every formant: below 1 a bigger throat
};

struct Layer {
    std::string label;
    Wave wave = Wave::Sine;
    NoiseColor color = NoiseColor::White;
    double level = 1.0;            // linear gain
    double semitones = 0.0;        // offset from the note (octave and transpose lines add here)
    double cents = 0.0;            // fine detune
    std::optional<double> fixedHz; // pitch that ignores the note
    int unison = 1;                // number of detuned copies
    double spread = 0.0;           // cents between the outermost copies
    double width = 0.0;            // stereo spread of the copies, 0 to 1
    Curve pulseWidth{0.5};         // duty cycle of the pulse wave
    Curve pitch;                   // semitones added over the note's time
    double vibratoRate = 0.0;      // Hz
    double vibratoCents = 0.0;     // depth, peak
    double vibratoDelay = 0.0;     // seconds before the vibrato has faded in
    double jitterCents = 0.0;      // random pitch wander, peak
    double jitterRate = 0.0;       // Hz: how often the wander picks a new target
    bool useEnvelope = true;       // false: `amp` points are used
    Envelope envelope;
    Curve ampPoints;           // level over time; the note lasts until the last point
    double tremoloRate = 0.0;  // Hz
    double tremoloDepth = 0.0; // 0 to 1
    double velocity = 1.0;     // 0: every note at full level, 1: level follows velocity
    std::vector<FilterStage> filters;
    std::optional<Formant> formant;
    double drive = 0.0;  // tanh saturation amount, 0 is clean
    double pan = 0.0;    // -1 left to 1 right
    double start = 0.0;  // seconds after the note's start
    double bright = 0.5; // pluck: 0 dull to 1 bright
    double ring = 1.0;   // pluck: seconds for the string to fall by 60 dB
    std::vector<Partial> partials;
    double fmRatio = 1.0; // modulator frequency as a multiple of the carrier's
    Curve fmIndex{1.0};   // modulation index over time
    double glide = 0.0;   // seconds to slide from the previous note of the same track
};

// An effect on the sum of every note of one patch on one track.
struct BusEffect {
    enum class Kind { Gain, Drive, Filter, Echo, Chorus, Reverb };
    Kind kind = Kind::Gain;
    double a = 0.0;       // gain: linear; drive: amount; filter: cutoff Hz; echo: time; chorus: depth ms;
                          // reverb: room size
    double b = 0.0;       // filter: q; echo: feedback; chorus: rate Hz; reverb: damping
    double c = 0.0;       // echo, chorus, reverb: wet mix
    bool inBeats = false; // echo: `a` is in beats of the score's tempo
    Filter::Type filterType = Filter::Type::Lowpass;
};

struct Patch {
    std::string name;
    std::string file; // where it was defined, for messages
    int line = 0;
    std::vector<Layer> layers;
    std::vector<BusEffect> post;
};

} // namespace synth
