/*
 * Starts plays of a sound held as decoded samples, which may still be on their way from another
 * core. The first start that finds the mixer open takes them; after that, plays point into one
 * shared buffer, from their start frame to its end. A play with no frames left skips the mixer
 * channels and is only queued to complete.
 */
#include "platform/sound/SdlSound.hpp"

#include "platform/core/Deferred.hpp"
#include "platform/sound/SdlMixer.hpp"
#include "platform/sound/SdlSoundChannel.hpp"
#include "platform/sound/SoundError.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr std::size_t kFrameBytes = 4;

// SDL_mixer plays a chunk loops + 1 times, and loops forever at -1.
int mixerLoops(int loops)
{
    // A count of 0 or 1 gives 0, one pass; 3 gives 2, three passes.
    if (loops >= Sound::kLoopForever) {
        return -1;
    }
    return loops <= 1 ? 0 : loops - 1;
}

} // namespace

// The length is computed from _samples because the parameter is already moved from; this needs
// _samples declared before _lengthMs.
SdlSound::SdlSound(std::weak_ptr<SdlMixer> mixer, std::shared_ptr<const Samples> samples, int frequency)
    : _mixer(std::move(mixer)), _samples(std::move(samples)),
      _lengthMs(static_cast<double>(_samples->size() / kFrameBytes) * 1000.0 / frequency),
      _frequency(frequency)
{
}

SdlSound::SdlSound(std::weak_ptr<SdlMixer> mixer,
                   std::shared_ptr<Deferred<std::shared_ptr<const Samples>>> pending, double lengthMs,
                   int frequency)
    : _mixer(std::move(mixer)), _pending(std::move(pending)), _lengthMs(lengthMs), _frequency(frequency)
{
}

SdlSound::~SdlSound() = default;

std::shared_ptr<SoundChannel> SdlSound::start(double startMs, int loops, const SoundTransform& transform)
{
    const auto mixer = _mixer.lock();
    if (!mixer) {
        return nullptr;
    }
    if (_pending) {
        // Moved out before take(), so _pending is empty even when take() throws and no later play
        // takes it again.
        const auto pending = std::move(_pending);
        try {
            _samples = pending->take();
        } catch (const SoundError&) {
            // Told once; later plays have nothing to play and end at the next pump.
            _samples = std::make_shared<const Samples>();
            throw;
        }
    }
    const std::size_t frames = _samples->size() / kFrameBytes;
    const double wanted = std::isnan(startMs) ? 0.0 : std::max(0.0, startMs * _frequency / 1000.0);
    // Capped at the frame count before rounding, so a huge or infinite start never overflows the
    // conversion. At 44100 Hz, 500 ms gives frame 22050, byte 88200.
    const std::size_t startFrame = std::min(
        frames, static_cast<std::size_t>(std::llround(std::min(wanted, static_cast<double>(frames)))));
    auto play = std::make_shared<SdlSoundChannel>(_mixer, _samples, startFrame * kFrameBytes, _frequency,
                                                  mixer->fullScaleVolume(), transform);
    if (startFrame >= frames) {
        mixer->finishUnplayed(play);
        return play;
    }
    if (!mixer->start(play, mixerLoops(loops))) {
        return nullptr;
    }
    return play;
}

} // namespace platform
