/*
 * Passes each play on to the sound system, which decides whether a channel is free. The system is
 * held weakly, so a sound that outlives it gives no channel.
 */
#include "doubles/sound/ManualSound.hpp"

#include "doubles/sound/ManualSoundChannel.hpp"
#include "doubles/sound/ManualSoundSystem.hpp"

namespace platform {

ManualSound::ManualSound(std::weak_ptr<ManualSoundSystem> system, std::string file, double lengthMs)
    : _system(std::move(system)), _file(std::move(file)), _lengthMs(lengthMs)
{
}

std::shared_ptr<SoundChannel> ManualSound::start(double startMs, int loops, const SoundTransform& transform)
{
    const auto system = _system.lock();
    if (!system) {
        return nullptr;
    }
    return system->open(_file, _lengthMs, startMs, loops, transform);
}

} // namespace platform
