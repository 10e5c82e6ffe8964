#pragma once

#include "platform/sound/SoundTransform.hpp"

namespace platform {

// The factors each speaker's samples are multiplied by, both in [0, 1].
struct StereoGain {
    float left = 1.0F;
    float right = 1.0F;

    // Maps a transform onto the mixer's range: fullScaleVolume plays at the mixer's full
    // level and lower volumes in proportion, so a volume above 1 stays louder than 1
    // without clipping. Volumes outside [0, fullScaleVolume] (and NaN) are clamped; the pan
    // is a balance: moving towards one side lowers only the other side.
    static StereoGain of(const SoundTransform& transform, double fullScaleVolume);
};

} // namespace platform
