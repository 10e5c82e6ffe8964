#include "platform/sound/SdlMixer.hpp"

#include "platform/sound/SdlSoundChannel.hpp"
#include "platform/sound/SoundError.hpp"

#include <string>
#include <utility>

#include <SDL_mixer.h>

namespace platform {

std::atomic<SdlMixer*> SdlMixer::s_open{nullptr};

SdlMixer::SdlMixer(const SdlSoundOptions& options) : _options(options)
{
    SdlMixer* none = nullptr;
    if (!s_open.compare_exchange_strong(none, this)) {
        throw SoundError("sound: a sound system is already open");
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        s_open.store(nullptr);
        throw SoundError(std::string("sound: cannot start SDL audio: ") + SDL_GetError());
    }
    // Ogg decoding is optional here: without it an Ogg file fails to load with its own message.
    Mix_Init(MIX_INIT_OGG);
    // No format changes allowed: the channels' effect works on signed 16-bit stereo.
    if (Mix_OpenAudioDevice(options.frequency, AUDIO_S16SYS, 2, options.bufferFrames, nullptr, 0) != 0) {
        const std::string why = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s_open.store(nullptr);
        throw SoundError("sound: cannot open the audio device: " + why);
    }
    const int channels = Mix_AllocateChannels(options.mixerChannels);
    _playing.resize(static_cast<std::size_t>(channels > 0 ? channels : 0));
    Mix_ChannelFinished(&SdlMixer::channelFinished);
}

SdlMixer::~SdlMixer()
{
    // Halting moves every play to _ended through channelFinished.
    Mix_HaltChannel(-1);
    Mix_ChannelFinished(nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s_open.store(nullptr);
}

bool SdlMixer::start(const std::shared_ptr<SdlSoundChannel>& play, int mixerLoops)
{
    for (std::size_t slot = 0; slot < _playing.size(); ++slot) {
        const int channel = static_cast<int>(slot);
        if (Mix_Playing(channel) != 0) {
            continue;
        }
        {
            // A mixer channel that has gone quiet but whose end has not been recorded yet
            // still belongs to its old play.
            const std::lock_guard lock(_mutex);
            if (_playing[slot]) {
                continue;
            }
            _playing[slot] = play;
        }
        play->setSlot(channel);
        Mix_UnregisterAllEffects(channel);
        Mix_Volume(channel, MIX_MAX_VOLUME);
        if (Mix_RegisterEffect(channel, &SdlMixer::mixEffect, nullptr, play.get()) == 0 ||
            Mix_PlayChannel(channel, play->chunk(), mixerLoops) < 0) {
            const std::string why = Mix_GetError();
            Mix_UnregisterAllEffects(channel);
            const std::lock_guard lock(_mutex);
            _playing[slot].reset();
            throw SoundError("sound: cannot start a play: " + why);
        }
        return true;
    }
    return false;
}

void SdlMixer::finishUnplayed(const std::shared_ptr<SdlSoundChannel>& play)
{
    play->markFinished();
    const std::lock_guard lock(_mutex);
    _ended.push_back(play);
}

void SdlMixer::halt(SdlSoundChannel& play)
{
    if (play.finished() || play.slot() < 0) {
        return;
    }
    {
        const std::lock_guard lock(_mutex);
        if (_playing[static_cast<std::size_t>(play.slot())].get() != &play) {
            return;
        }
    }
    // Only the main thread starts plays, so the channel cannot have gone to another play
    // since the check; if it ended meanwhile, halting an idle channel does nothing.
    Mix_HaltChannel(play.slot());
}

void SdlMixer::pump()
{
    // Streamed plays that have played out still loop over silence: halting them records their end.
    std::vector<int> drained;
    {
        const std::lock_guard lock(_mutex);
        for (std::size_t slot = 0; slot < _playing.size(); ++slot) {
            if (_playing[slot] && _playing[slot]->drained()) {
                drained.push_back(static_cast<int>(slot));
            }
        }
    }
    for (const int slot : drained) {
        Mix_HaltChannel(slot);
    }
    std::vector<std::shared_ptr<SdlSoundChannel>> ended;
    {
        const std::lock_guard lock(_mutex);
        ended.swap(_ended);
    }
    // Listeners may start or stop plays, so no lock is held while they run.
    for (const auto& play : ended) {
        play->deliverComplete();
    }
}

void SDLCALL SdlMixer::channelFinished(int slot)
{
    if (SdlMixer* mixer = s_open.load()) {
        mixer->onFinished(slot);
    }
}

void SdlMixer::onFinished(int slot)
{
    const std::lock_guard lock(_mutex);
    if (slot < 0 || static_cast<std::size_t>(slot) >= _playing.size() || !_playing[slot]) {
        return;
    }
    // Moved, not released: the play is freed on the main thread, by the pump.
    _playing[slot]->markFinished();
    _ended.push_back(std::move(_playing[slot]));
    _playing[slot].reset();
}

void SDLCALL SdlMixer::mixEffect(int /*slot*/, void* stream, int bytes, void* play)
{
    static_cast<SdlSoundChannel*>(play)->mix(stream, bytes);
}

} // namespace platform
