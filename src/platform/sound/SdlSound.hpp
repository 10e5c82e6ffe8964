#pragma once

#include "platform/sound/Sound.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class SdlMixer;

// A sound decoded into the mixer's format. Plays share its samples; a play still sounding
// keeps them alive after the sound itself is gone.
class SdlSound final : public Sound {
public:
    SdlSound(std::weak_ptr<SdlMixer> mixer, std::shared_ptr<const std::vector<std::uint8_t>> samples,
             int frequency);

    double length() const override;

protected:
    std::shared_ptr<SoundChannel> start(double startMs, int loops, const SoundTransform& transform) override;

private:
    std::weak_ptr<SdlMixer> _mixer;
    std::shared_ptr<const std::vector<std::uint8_t>> _samples;
    int _frequency;
};

} // namespace platform
