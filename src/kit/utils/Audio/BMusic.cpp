/*
 * Keeps a track's wanted volume apart from the transform it plays with, and passes changes to the
 * music channel that BAudioManager owns. Tweens reach the same setter through the "volume"
 * property.
 */
#include "kit/utils/Audio/BMusic.hpp"

#include "kit/utils/Audio/BAudioManager.hpp"
#include "platform/sound/Sound.hpp"
#include "platform/sound/SoundChannel.hpp"

#include <stdexcept>
#include <string>

namespace kit {

BMusic::BMusic(std::shared_ptr<platform::Sound> music) : _music(std::move(music))
{
    if (!_music) {
        throw std::invalid_argument("BMusic: no sound given");
    }
}

void BMusic::setVolume(double volume)
{
    // Stored before the mute test, because BAudioManager reads it when the mute ends.
    _vol = volume;
    if (BAudioManager::isMuted()) {
        return;
    }
    _mTransform.volume = volume;
    // The one channel belongs to the current track, so another track must not write to it; it is
    // null when the play got none.
    if (isPlaying() && BAudioManager::channelMusic()) {
        BAudioManager::channelMusic()->setSoundTransform(_mTransform);
    }
}

bool BMusic::isPlaying() const
{
    // Compares identity with the manager's current track and does not ask the channel.
    return BAudioManager::CurrentMusic().get() == this;
}

double BMusic::getProperty(std::string_view name) const
{
    if (name != "volume") {
        throw std::invalid_argument("BMusic: no property \"" + std::string(name) + "\"");
    }
    return volume();
}

void BMusic::setProperty(std::string_view name, double value)
{
    if (name != "volume") {
        throw std::invalid_argument("BMusic: no property \"" + std::string(name) + "\"");
    }
    setVolume(value);
}

} // namespace kit
