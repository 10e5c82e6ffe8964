#pragma once

#include "platform/sound/Sound.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class SdlMixer;
template <class T> class Deferred;

// A sound decoded into the mixer's format. Plays share its samples; a play still sounding
// keeps them alive after the sound itself is gone. The samples may still be decoding on another
// core: the first play waits for them.
class SdlSound final : public Sound {
public:
    using Samples = std::vector<std::uint8_t>;

    // Samples decoded already.
    SdlSound(std::weak_ptr<SdlMixer> mixer, std::shared_ptr<const Samples> samples, int frequency);
    // Samples being decoded, of a sound lengthMs long.
    SdlSound(std::weak_ptr<SdlMixer> mixer, std::shared_ptr<Deferred<std::shared_ptr<const Samples>>> pending,
             double lengthMs, int frequency);
    ~SdlSound() override;

    double length() const override { return _lengthMs; }

protected:
    std::shared_ptr<SoundChannel> start(double startMs, int loops, const SoundTransform& transform) override;

private:
    std::weak_ptr<SdlMixer> _mixer;
    std::shared_ptr<Deferred<std::shared_ptr<const Samples>>> _pending;
    std::shared_ptr<const Samples> _samples;
    double _lengthMs;
    int _frequency;
};

} // namespace platform
