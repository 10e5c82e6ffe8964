#include "platform/sound/SdlSoundChannel.hpp"

#include "platform/sound/SdlMixer.hpp"

#include <cmath>

namespace platform {

namespace {

// Signed 16-bit samples, two speakers.
constexpr std::size_t kFrameBytes = 4;

} // namespace

SdlSoundChannel::SdlSoundChannel(std::weak_ptr<SdlMixer> mixer, std::shared_ptr<const Samples> samples,
                                 std::size_t startByte, int frequency, double fullScaleVolume,
                                 const SoundTransform& transform)
    : _mixer(std::move(mixer)), _samples(std::move(samples)),
      _startMs(static_cast<double>(startByte / kFrameBytes) * 1000.0 / frequency), _frequency(frequency),
      _fullScaleVolume(fullScaleVolume), _transform(transform)
{
    // SDL_mixer never writes to a chunk's buffer (effects work on a copy), so every play
    // can point into the one decoded buffer of its sound.
    _chunk.allocated = 0;
    _chunk.abuf = const_cast<Uint8*>(_samples->data() + startByte);
    _chunk.alen = static_cast<Uint32>(_samples->size() - startByte);
    _chunk.volume = MIX_MAX_VOLUME;
    const StereoGain gain = StereoGain::of(transform, fullScaleVolume);
    _leftGain.store(gain.left);
    _rightGain.store(gain.right);
}

double SdlSoundChannel::position() const
{
    const std::uint64_t played = _bytesPlayed.load();
    if (played == 0 || _chunk.alen == 0) {
        return _startMs;
    }
    // The end of a loop reads as the end of the sound, not as its start.
    const std::uint64_t withinLoop = (played - 1) % _chunk.alen + 1;
    return _startMs + static_cast<double>(withinLoop / kFrameBytes) * 1000.0 / _frequency;
}

void SdlSoundChannel::setSoundTransform(const SoundTransform& transform)
{
    if (finished()) {
        return;
    }
    _transform = transform;
    const StereoGain gain = StereoGain::of(transform, _fullScaleVolume);
    _leftGain.store(gain.left);
    _rightGain.store(gain.right);
}

void SdlSoundChannel::stop()
{
    if (_stopped) {
        return;
    }
    _stopped = true;
    if (const auto mixer = _mixer.lock()) {
        mixer->halt(*this);
    }
}

void SdlSoundChannel::mix(void* stream, int bytes)
{
    const float left = _leftGain.load(std::memory_order_relaxed);
    const float right = _rightGain.load(std::memory_order_relaxed);
    auto* samples = static_cast<Sint16*>(stream);
    const std::size_t count = static_cast<std::size_t>(bytes) / sizeof(Sint16);
    for (std::size_t i = 0; i + 1 < count; i += 2) {
        samples[i] = static_cast<Sint16>(std::lrint(static_cast<float>(samples[i]) * left));
        samples[i + 1] = static_cast<Sint16>(std::lrint(static_cast<float>(samples[i + 1]) * right));
    }
    _bytesPlayed.fetch_add(static_cast<std::uint64_t>(bytes), std::memory_order_relaxed);
}

void SdlSoundChannel::deliverComplete()
{
    if (!_stopped) {
        dispatchComplete();
    }
}

} // namespace platform
