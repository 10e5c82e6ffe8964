#pragma once

#include "platform/sound/SdlSoundOptions.hpp"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include <SDL.h>

namespace platform {

class SdlSoundChannel;

// The open SDL_mixer device and what it shares with the audio thread: which play each
// mixer channel carries, and the plays that ended and wait for the pump. A play is
// identified by its own object, never by its mixer channel number, so a channel object
// never acts on a later play that reuses its mixer channel. Only one may be open at a time.
class SdlMixer final {
public:
    // Opens the audio device; throws SoundError when it cannot.
    explicit SdlMixer(const SdlSoundOptions& options);
    ~SdlMixer();
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    int frequency() const { return _options.frequency; }
    double fullScaleVolume() const { return _options.fullScaleVolume; }

    // Starts the play on a free mixer channel with SDL_mixer's loop count (-1 endless; a streamed
    // play always loops its silence without end).
    // Returns false when none is free; throws SoundError when SDL_mixer refuses the play.
    bool start(const std::shared_ptr<SdlSoundChannel>& play, int mixerLoops);
    // Ends a play that has nothing to play: it completes at the next pump.
    void finishUnplayed(const std::shared_ptr<SdlSoundChannel>& play);
    // Halts the play if it is still on its mixer channel.
    void halt(SdlSoundChannel& play);
    // Ends the streamed plays that have played out, then delivers the completions queued since
    // the last call.
    void pump();

private:
    static void SDLCALL channelFinished(int slot);
    static void SDLCALL mixEffect(int slot, void* stream, int bytes, void* play);
    void onFinished(int slot);

    static std::atomic<SdlMixer*> s_open;

    SdlSoundOptions _options;
    // Guards _playing and _ended, which the audio thread changes when a play ends. Never
    // held while calling SDL_mixer, whose callbacks take it under the audio lock.
    std::mutex _mutex;
    std::vector<std::shared_ptr<SdlSoundChannel>> _playing;
    std::vector<std::shared_ptr<SdlSoundChannel>> _ended;
};

} // namespace platform
