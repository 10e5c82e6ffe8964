#pragma once

#include "platform/core/Tweenable.hpp"
#include "platform/sound/SoundTransform.hpp"

#include <memory>
#include <string_view>

namespace platform {
class Sound;
}

namespace kit {

// A music track. BAudioManager plays one track at a time; the track is held by a
// std::shared_ptr while it is the current music. Its one tweenable property is "volume", so a
// fade is a tween of it. Main thread only.
class BMusic final : public platform::Tweenable {
public:
    // music: the embedded sound of the track; volume 1. Throws std::invalid_argument when it is
    // null.
    explicit BMusic(std::shared_ptr<platform::Sound> music);
    BMusic(const BMusic&) = delete;
    BMusic& operator=(const BMusic&) = delete;

    // The wanted loudness (0 silent, 1 as recorded; more is passed on unchanged).
    double volume() const { return _vol; }
    // Always kept; heard at once when this track is the current music and the global mute is
    // off. While muted only the wanted volume moves, so a fade run during a mute is heard at its
    // end value once the mute is lifted. The music mute is not consulted here.
    void setVolume(double volume);

    // -1 left speaker only, 0 both, 1 right only. Heard from the next play or volume change.
    void setSpeakerBalance(double pan) { _mTransform.pan = pan; }
    double getSpeakerBalance() const { return _mTransform.pan; }

    // True exactly while this track is BAudioManager's current music, also once it has played
    // to its end without looping.
    bool isPlaying() const;

    // "volume" reads and writes volume(); any other name throws std::invalid_argument.
    double getProperty(std::string_view name) const override;
    void setProperty(std::string_view name, double value) override;

    const std::shared_ptr<platform::Sound>& music() const { return _music; }
    // The transform the track plays with; its volume is 0 while it is muted.
    const platform::SoundTransform& mTransform() const { return _mTransform; }

private:
    friend class BAudioManager;

    std::shared_ptr<platform::Sound> _music;
    platform::SoundTransform _mTransform;
    double _vol = 1.0;
};

} // namespace kit
