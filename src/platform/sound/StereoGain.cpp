/*
 * Turns a volume and a balance into one multiplier per speaker.
 */
#include "platform/sound/StereoGain.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

StereoGain StereoGain::of(const SoundTransform& transform, double fullScaleVolume)
{
    double volume = 0.0;
    if (transform.volume > 0.0 && fullScaleVolume > 0.0) {
        // Volume 1.5 at full scale 2 gives 0.75; with pan 0.5 the left gain is 0.375 and the right
        // stays 0.75.
        volume = std::min(transform.volume, fullScaleVolume) / fullScaleVolume;
    }
    const double pan = std::isnan(transform.pan) ? 0.0 : std::clamp(transform.pan, -1.0, 1.0);
    return StereoGain{static_cast<float>(volume * std::min(1.0, 1.0 - pan)),
                      static_cast<float>(volume * std::min(1.0, 1.0 + pan))};
}

} // namespace platform
