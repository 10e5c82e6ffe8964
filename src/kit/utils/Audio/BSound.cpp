/*
 * Carries the volume, pan, pause and resume of one effect to its newest channel, while starting a
 * play is left to BAudioManager. Volume and pan go into _sTransform, which applyTransform hands
 * over if there is a channel. pause leaves a position in _pausePoint, and resume gives it back to
 * the manager as the starting point.
 */
#include "kit/utils/Audio/BSound.hpp"

#include "kit/utils/Audio/BAudioManager.hpp"
#include "platform/sound/Sound.hpp"

#include <stdexcept>

namespace kit {

std::shared_ptr<BSound> BSound::create(std::shared_ptr<platform::Sound> sound)
{
    return std::make_shared<BSound>(Token{}, std::move(sound));
}

BSound::BSound(Token, std::shared_ptr<platform::Sound> sound) : _sound(std::move(sound))
{
    if (!_sound) {
        throw std::invalid_argument("BSound: no sound given");
    }
}

void BSound::setVolume(double volume)
{
    // While muted, the transform keeps its old volume: setSpeakerBalance sends the whole transform
    // and would otherwise let the new volume through.
    if (!BAudioManager::isMuted()) {
        _sTransform.volume = volume;
        applyTransform();
    }
    _vol = volume;
}

void BSound::setSpeakerBalance(double pan)
{
    _sTransform.pan = pan;
    applyTransform();
}

void BSound::pause()
{
    if (_pausePoint != -1.0 || !_channelSound) {
        return;
    }
    _pausePoint = _channelSound->position();
    _channelSound->stop();
}

void BSound::resume()
{
    if (_pausePoint == -1.0) {
        return;
    }
    const double from = _pausePoint;
    if (_isLooping) {
        BAudioManager::playLoopSound(shared_from_this(), from);
    } else {
        BAudioManager::playSound(shared_from_this(), from);
    }
    _pausePoint = -1.0;
}

void BSound::finSonido()
{
    if (_isLooping) {
        return;
    }
    _isPlayingN = false;
    BAudioManager::unlist(*this);
}

void BSound::applyTransform()
{
    if (_channelSound) {
        _channelSound->setSoundTransform(_sTransform);
    }
}

} // namespace kit
