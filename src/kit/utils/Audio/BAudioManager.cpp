/*
 * Starts, stops and mutes the effects and the single music track through static state. The list
 * holds one entry per running play, so an effect can appear in it several times, while the effect
 * itself remembers only its newest channel. Muting writes 0 into the transform that is played and
 * leaves the wanted volume (_vol) alone, which is what unmuting restores from. Call init before
 * the first sound.
 */
#include "kit/utils/Audio/BAudioManager.hpp"

#include "kit/utils/Audio/BMusic.hpp"
#include "kit/utils/Audio/BSound.hpp"
#include "platform/sound/Sound.hpp"
#include "platform/sound/SoundChannel.hpp"

#include <algorithm>
#include <stdexcept>

namespace kit {

std::vector<std::shared_ptr<BSound>> BAudioManager::_sounds;
std::shared_ptr<platform::SoundChannel> BAudioManager::_channelMusic;
std::shared_ptr<BMusic> BAudioManager::_currentMusic;
bool BAudioManager::_isInit = false;
bool BAudioManager::_mute = false;
bool BAudioManager::_muteMusic = false;
bool BAudioManager::_muteSounds = false;

void BAudioManager::init()
{
    if (_isInit) {
        stopAll();
    }
    _sounds.clear();
    _channelMusic.reset();
    _currentMusic.reset();
    _mute = false;
    _muteMusic = false;
    _muteSounds = false;
    _isInit = true;
}

void BAudioManager::playSound(const std::shared_ptr<BSound>& effect, double startMs)
{
    if (!effect) {
        throw std::invalid_argument("BAudioManager::playSound: no effect given");
    }
    start(effect, startMs, 0);
}

void BAudioManager::playLoopSound(const std::shared_ptr<BSound>& effect, double startMs)
{
    if (!effect) {
        throw std::invalid_argument("BAudioManager::playLoopSound: no effect given");
    }
    // Set before the play starts, so it already holds when a completion arrives. playSound does
    // not clear it.
    effect->_isLooping = true;
    start(effect, startMs, platform::Sound::kLoopForever);
}

void BAudioManager::start(const std::shared_ptr<BSound>& effect, double startMs, int loops)
{
    effect->_sTransform.volume = isMutedSounds() ? 0.0 : effect->_vol;
    effect->_channelSound = effect->_sound->play(startMs, loops, effect->_sTransform);
    // The former id belonged to an earlier channel; 0 stands until a listener is added to the new
    // one.
    effect->_finSonidoId = 0;
    const auto& channel = effect->_channelSound;
    if (!channel) {
        return;
    }
    channel->setSoundTransform(effect->_sTransform);
    // Weak: a play may outlast the effect, and must then find nothing to update.
    effect->_finSonidoId =
        channel->addCompleteListener([weak = std::weak_ptr<BSound>(effect)](platform::SoundChannel&) {
            if (const auto alive = weak.lock()) {
                alive->finSonido();
            }
        });
    effect->_isPlayingN = true;
    // Reached only with a channel, so a play that got none leaves no entry that would wait for a
    // completion.
    _sounds.push_back(effect);
}

void BAudioManager::playMusic(const std::shared_ptr<BMusic>& track, bool loop, double startMs)
{
    if (!track) {
        throw std::invalid_argument("BAudioManager::playMusic: no track given");
    }
    if (_channelMusic) {
        _channelMusic->stop();
    }
    double from = 0.0;
    if (isMutedMusic()) {
        track->_mTransform.volume = 0.0;
    } else {
        track->_mTransform.volume = track->_vol;
        from = startMs;
    }
    _channelMusic = track->_music->play(from, loop ? platform::Sound::kLoopForever : 0, track->_mTransform);
    // Set even when the play got no channel, so the mute and volume calls still keep this track's
    // transform up to date.
    _currentMusic = track;
}

void BAudioManager::stopMusic()
{
    if (_channelMusic) {
        _channelMusic->stop();
        _channelMusic.reset();
        _currentMusic.reset();
    }
}

void BAudioManager::stopSound(const std::shared_ptr<BSound>& effect)
{
    // unlist runs as part of the test: past this line one entry is already gone, whatever happens
    // next.
    if (!effect || !unlist(*effect)) {
        return;
    }
    // Happens when a newer play of the effect got no channel, or an earlier stop already let it
    // go.
    if (!effect->_channelSound) {
        return;
    }
    // Removed before the stop, so finSonido is not run for a play that is already off the list.
    effect->_channelSound->removeCompleteListener(effect->_finSonidoId);
    effect->_finSonidoId = 0;
    effect->_channelSound->stop();
    effect->_channelSound.reset();
    effect->_isPlayingN = false;
}

void BAudioManager::stopAll()
{
    // Ends because each pass removes one entry: the front effect is listed, and stopSound unlists
    // before its other exits. An effect with three entries takes three passes.
    while (!_sounds.empty()) {
        // A copy: stopSound erases the very entry it is given.
        const std::shared_ptr<BSound> first = _sounds.front();
        stopSound(first);
    }
    _sounds = {};
    stopMusic();
}

void BAudioManager::setMute(bool on)
{
    // Must be written first: BMusic::setVolume reads the switch through isMuted and would return
    // before touching the transform if it were still on.
    _mute = on;
    if (on) {
        silenceMusic();
        silenceSounds();
        return;
    }
    if (_currentMusic && !_muteMusic) {
        _currentMusic->setVolume(_currentMusic->_vol);
    }
    // The switches are independent: with the global and the effects mute both on, lifting the
    // global one leaves the effects silent until setMuteSounds(false).
    if (!_muteSounds) {
        restoreSounds();
    }
}

void BAudioManager::setMuteMusic(bool on)
{
    _muteMusic = on;
    if (on) {
        silenceMusic();
    } else if (!_mute && _currentMusic) {
        // BMusic::setVolume looks only at the global mute; passing the track its own volume copies
        // it back into the transform and the channel.
        _currentMusic->setVolume(_currentMusic->_vol);
    }
}

void BAudioManager::setMuteSounds(bool on)
{
    _muteSounds = on;
    if (on) {
        silenceSounds();
    } else if (!_mute) {
        restoreSounds();
    }
}

bool BAudioManager::unlist(const BSound& effect)
{
    // Compares addresses, so the same object is meant, and the oldest of its entries is found.
    const auto it = std::find_if(_sounds.begin(), _sounds.end(),
                                 [&effect](const auto& entry) { return entry.get() == &effect; });
    if (it == _sounds.end()) {
        return false;
    }
    _sounds.erase(it);
    return true;
}

void BAudioManager::silenceMusic()
{
    if (!_currentMusic) {
        return;
    }
    // Written straight to the transform, because setVolume would also overwrite the wanted volume
    // with 0 and leave nothing to restore.
    _currentMusic->_mTransform.volume = 0.0;
    if (_channelMusic) {
        _channelMusic->setSoundTransform(_currentMusic->_mTransform);
    }
}

void BAudioManager::silenceSounds()
{
    for (const auto& effect : _sounds) {
        if (effect->_isPlayingN) {
            effect->_sTransform.volume = 0.0;
            effect->applyTransform();
        }
    }
}

void BAudioManager::restoreSounds()
{
    // Nothing called in this loop may add or remove list entries, as that would invalidate the
    // iteration.
    for (const auto& effect : _sounds) {
        if (effect->_isPlayingN) {
            effect->setVolume(effect->_vol);
        }
    }
}

} // namespace kit
