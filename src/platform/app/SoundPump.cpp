/*
 * Locking holds the sound system alive until its pump call has returned.
 */
#include "platform/app/SoundPump.hpp"

#include "platform/sound/SoundSystem.hpp"

namespace platform {

void SoundPump::pumpEvents()
{
    if (const auto sound = _sound.lock()) {
        sound->pump();
    }
}

} // namespace platform
