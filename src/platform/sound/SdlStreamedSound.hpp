#pragma once

#include "platform/sound/Sound.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class SdlMixer;

// A sound kept as its Ogg Vorbis file in memory and decoded while it plays, each play with a
// decoder of its own: for music, whose decoded samples would take a tenth of a second and several
// megabytes a minute to hold.
class SdlStreamedSound final : public Sound {
public:
    using Bytes = std::vector<std::uint8_t>;

    // file: the whole Ogg Vorbis file, already checked; origin names it.
    SdlStreamedSound(std::weak_ptr<SdlMixer> mixer, std::shared_ptr<const Bytes> file, double lengthMs,
                     std::string origin);

    double length() const override { return _lengthMs; }

protected:
    std::shared_ptr<SoundChannel> start(double startMs, int loops, const SoundTransform& transform) override;

private:
    std::weak_ptr<SdlMixer> _mixer;
    std::shared_ptr<const Bytes> _file;
    double _lengthMs;
    std::string _origin;
};

} // namespace platform
