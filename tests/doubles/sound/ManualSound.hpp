#pragma once

#include "platform/sound/Sound.hpp"

#include <memory>
#include <string>

namespace platform {

class ManualSoundSystem;

// A sound of the test double: only a file name and a length.
class ManualSound final : public Sound {
public:
    ManualSound(std::weak_ptr<ManualSoundSystem> system, std::string file, double lengthMs);

    double length() const override { return _lengthMs; }
    const std::string& file() const { return _file; }

protected:
    std::shared_ptr<SoundChannel> start(double startMs, int loops, const SoundTransform& transform) override;

private:
    std::weak_ptr<ManualSoundSystem> _system;
    std::string _file;
    double _lengthMs;
};

} // namespace platform
