#pragma once

#include <memory>
#include <vector>

namespace platform {
class SoundChannel;
}

namespace kit {

class BMusic;
class BSound;

// Plays the effects and the one music track of the game and owns the three mute switches
// (global, music, effects). No switch is stored: every run starts unmuted. The effects and
// tracks come with their own loaded sounds, so the manager works over whichever sound system
// made them (the test double included). Positions are milliseconds into the sound; volumes are
// plain reals handed on unclamped. Main thread only; completions arrive from the sound
// system's pump, between two calls of the manager.
class BAudioManager final {
public:
    BAudioManager() = delete;

    // Starts the manager afresh: no effect listed, no music, every switch off. The application
    // calls it once before the first sound; called again it first stops everything it plays.
    static void init();
    static bool isInit() { return _isInit; }

    // One play of the effect from startMs, silent while the global or the effects mute is on,
    // else at the effect's volume. Earlier plays of the effect go on. When the sound system gives
    // no channel nothing is listed and nothing reported. Throws std::invalid_argument for null.
    static void playSound(const std::shared_ptr<BSound>& effect, double startMs = 0.0);
    // As playSound, looping without end; from then on the effect's completions never clear it.
    static void playLoopSound(const std::shared_ptr<BSound>& effect, double startMs = 0.0);

    // Stops the music channel, then starts the track (again from the beginning when it is
    // already the current music), looping without end unless loop is false. While the global or
    // the music mute is on it starts silent from 0, whatever startMs. Throws
    // std::invalid_argument for null.
    static void playMusic(const std::shared_ptr<BMusic>& track, bool loop = true, double startMs = 0.0);
    // Stops the music channel; afterwards there is no current music. Without a music channel (the
    // play got none) it does nothing: the track stays the current music.
    static void stopMusic();

    // Takes the effect's first list entry away and stops its newest channel, which then never
    // completes. Older plays of the effect go on. An effect not listed is left alone.
    static void stopSound(const std::shared_ptr<BSound>& effect);
    // Stops every listed effect, then the music.
    static void stopAll();

    // On: the current music and the newest channel of every listed playing effect fall silent.
    // Off: the music (unless the music mute is on) and those effects (unless the effects mute is
    // on) go back to their wanted volumes.
    static void setMute(bool on);
    // On: the current music falls silent. Off, with the global mute off: back to its volume.
    static void setMuteMusic(bool on);
    // On: every listed playing effect falls silent. Off, with the global mute off: back to
    // their volumes.
    static void setMuteSounds(bool on);

    static bool isMuted() { return _mute; }
    // The music mute or the global one.
    static bool isMutedMusic() { return _muteMusic || _mute; }
    // The effects mute or the global one.
    static bool isMutedSounds() { return _muteSounds || _mute; }

    // The track being played; null before the first playMusic and after a stopMusic that found a
    // music channel.
    static const std::shared_ptr<BMusic>& CurrentMusic() { return _currentMusic; }
    // The music channel; null when there is no music or its play got no channel.
    static const std::shared_ptr<platform::SoundChannel>& channelMusic() { return _channelMusic; }
    // One entry per play that got a channel and has neither completed nor been stopped (looped
    // effects stay until stopped), oldest first.
    static const std::vector<std::shared_ptr<BSound>>& sounds() { return _sounds; }

private:
    friend class BSound;

    static void start(const std::shared_ptr<BSound>& effect, double startMs, int loops);
    // Takes the effect's first entry off the list; false when it is not listed.
    static bool unlist(const BSound& effect);
    static void silenceMusic();
    static void silenceSounds();
    static void restoreSounds();

    static std::vector<std::shared_ptr<BSound>> _sounds;
    static std::shared_ptr<platform::SoundChannel> _channelMusic;
    static std::shared_ptr<BMusic> _currentMusic;
    static bool _isInit;
    static bool _mute;
    static bool _muteMusic;
    static bool _muteSounds;
};

} // namespace kit
