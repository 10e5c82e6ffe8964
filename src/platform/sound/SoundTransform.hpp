#pragma once

namespace platform {

// How loud a channel plays and where it stands between the speakers.
struct SoundTransform {
    // Loudness: 0 silent, 1 the sound as recorded; values above 1 are allowed and play
    // louder, up to the sound system's full-scale volume.
    double volume = 1.0;
    // Balance: -1 left speaker only, 0 both at full level, 1 right speaker only.
    double pan = 0.0;
};

} // namespace platform
