#pragma once

#include "platform/sound/SoundChannel.hpp"
#include "platform/sound/SoundTransform.hpp"

#include <memory>

namespace platform {
class Sound;
}

namespace kit {

// A sound effect. It is played through BAudioManager, which lists it once per play that got a
// channel and takes it off again when a play completes or is stopped. Always held by a
// std::shared_ptr (made by create): the manager's list shares it, and every completion handler
// holds it weakly, so a play that ends after the effect is gone does nothing. Main thread only.
class BSound final : public std::enable_shared_from_this<BSound> {
    // Explicit, so that only create can make one: a plain {} does not convert to it.
    struct Token {
        explicit Token() = default;
    };

public:
    // sound: the embedded sound that is played; volume 1, not playing, not looping, not paused.
    // Throws std::invalid_argument when sound is null.
    static std::shared_ptr<BSound> create(std::shared_ptr<platform::Sound> sound);
    BSound(Token, std::shared_ptr<platform::Sound> sound);
    BSound(const BSound&) = delete;
    BSound& operator=(const BSound&) = delete;

    // The wanted loudness (0 silent, 1 as recorded, more is louder and is passed on unchanged):
    // what every unmute puts back.
    double volume() const { return _vol; }
    // Always kept as the wanted volume; heard at once on the newest channel unless the global
    // mute is on. The effects mute is not consulted here.
    void setVolume(double volume);

    // -1 left speaker only, 0 both, 1 right only; applied at once to the newest channel.
    void setSpeakerBalance(double pan);
    double getSpeakerBalance() const { return _sTransform.pan; }

    // From a play that got a channel until the first completion of a play that does not loop,
    // or until BAudioManager::stopSound.
    bool isPlaying() const { return _isPlayingN; }

    // Stops the newest channel and remembers where it was. The effect stays listed and counts as
    // playing. Does nothing without a channel or when already paused.
    void pause();
    // Plays again from where pause() stopped (as a loop if the effect was ever looped, else as a
    // further play, listed once more). Does nothing when not paused.
    void resume();

    // The completion handler of every channel of this effect: unless the effect was ever looped,
    // it no longer counts as playing and its first list entry goes.
    void finSonido();

    const std::shared_ptr<platform::Sound>& sound() const { return _sound; }
    // The channel of the newest play; null before the first play, when the newest play got no
    // channel, and after stopSound.
    const std::shared_ptr<platform::SoundChannel>& channelSound() const { return _channelSound; }
    // The transform the newest play was started with and changes are applied through.
    const platform::SoundTransform& sTransform() const { return _sTransform; }
    // Set by the first looped play; never cleared.
    bool isLooping() const { return _isLooping; }
    // Milliseconds into the sound where pause() stopped; -1 when not paused.
    double pausePoint() const { return _pausePoint; }

private:
    friend class BAudioManager;

    void applyTransform();

    std::shared_ptr<platform::Sound> _sound;
    std::shared_ptr<platform::SoundChannel> _channelSound;
    // The completion subscription on _channelSound; 0 when there is none.
    platform::SoundChannel::ListenerId _finSonidoId = 0;
    platform::SoundTransform _sTransform;
    bool _isPlayingN = false;
    bool _isLooping = false;
    double _vol = 1.0;
    double _pausePoint = -1.0;
};

} // namespace kit
