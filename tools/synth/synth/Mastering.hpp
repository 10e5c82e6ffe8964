#pragma once

#include "synth/Buffer.hpp"

#include <cstddef>

namespace synth {

// Loudness measures and the final gain stage of every sound.
class Mastering final {
public:
    // K-weighted loudness in dB (the broadcast measure: a high shelf for presence and a cut of the deep
    // bass, so that a thud and a whistle of the same figure sound about as loud) over frames
    // [begin, end). A mono buffer (channels 1) counts as heard on both speakers.
    static double loudness(const Buffer& b, int channels, std::size_t begin, std::size_t end);
    // The loudest K-weighted loudness of any `window`-second stretch, in dB; a sound shorter than the
    // window is measured as if padded with silence.
    static double loudestWindow(const Buffer& b, int channels, double window);
    // Highest sample magnitude in dBFS.
    static double peak(const Buffer& b);
    // Plain RMS of all samples in dBFS.
    static double rms(const Buffer& b);

    static void applyGain(Buffer& b, double linear);
    // A look-ahead brick-wall limiter: no sample leaves above `ceiling` (linear), gain changes are
    // smoothed over about 1.5 ms going down and `release` seconds coming back.
    static void limit(Buffer& b, double ceiling, double release = 0.08);
    // Cuts the trailing stretch that stays 54 dB under the peak, then fades the last `fade` seconds.
    static void trimTail(Buffer& b, double fade);
};

} // namespace synth
