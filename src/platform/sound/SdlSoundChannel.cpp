#include "platform/sound/SdlSoundChannel.hpp"

#include "platform/sound/SdlMixer.hpp"
#include "platform/sound/Sound.hpp"
#include "platform/sound/VorbisStream.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

// Signed 16-bit samples, two speakers.
constexpr std::size_t kFrameBytes = 4;

// What a streamed play's mixer channel loops over: the stream's samples are written over it.
const std::array<Uint8, 16384> kSilence{};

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

SdlSoundChannel::SdlSoundChannel(std::weak_ptr<SdlMixer> mixer, std::unique_ptr<VorbisStream> stream,
                                 double startMs, int loops, double fullScaleVolume,
                                 const SoundTransform& transform)
    : _mixer(std::move(mixer)), _stream(std::move(stream)), _startMs(startMs), _frequency(0),
      _fullScaleVolume(fullScaleVolume), _transform(transform),
      _playsLeft(loops >= Sound::kLoopForever ? -1 : std::max(1, loops)), _streamPosition(_startMs)
{
    _chunk.allocated = 0;
    _chunk.abuf = const_cast<Uint8*>(kSilence.data());
    _chunk.alen = static_cast<Uint32>(kSilence.size());
    _chunk.volume = MIX_MAX_VOLUME;
    const StereoGain gain = StereoGain::of(transform, fullScaleVolume);
    _leftGain.store(gain.left);
    _rightGain.store(gain.right);
}

SdlSoundChannel::~SdlSoundChannel() = default;

double SdlSoundChannel::position() const
{
    if (_stream) {
        return _streamPosition.load();
    }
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
    if (_stream) {
        readStream(samples, count / 2);
    }
    for (std::size_t i = 0; i + 1 < count; i += 2) {
        samples[i] = static_cast<Sint16>(std::lrint(static_cast<float>(samples[i]) * left));
        samples[i + 1] = static_cast<Sint16>(std::lrint(static_cast<float>(samples[i + 1]) * right));
    }
    _bytesPlayed.fetch_add(static_cast<std::uint64_t>(bytes), std::memory_order_relaxed);
}

void SdlSoundChannel::readStream(std::int16_t* samples, std::size_t frames)
{
    std::size_t done = 0;
    bool readSinceSeek = true;
    while (done < frames && !_drained.load(std::memory_order_relaxed)) {
        const std::size_t got = _stream->read(samples + done * 2, frames - done);
        done += got;
        if (done == frames) {
            break;
        }
        // The end of the sound: the next loop, or the end of the play. A loop that gives nothing
        // (data that cannot be decoded past the start position) ends it too.
        readSinceSeek = readSinceSeek || got > 0;
        if (_playsLeft == 1 || !readSinceSeek) {
            _drained.store(true);
            break;
        }
        _streamPosition.store(_stream->length());
        if (_playsLeft > 0) {
            --_playsLeft;
        }
        if (!_stream->seek(_startMs)) {
            _drained.store(true);
            break;
        }
        readSinceSeek = false;
    }
    if (done < frames) {
        std::memset(samples + done * 2, 0, (frames - done) * kFrameBytes);
    }
    // The end of the last loop reads as the end of the sound.
    _streamPosition.store(_drained.load(std::memory_order_relaxed) ? _stream->length() : _stream->position());
}

void SdlSoundChannel::deliverComplete()
{
    if (!_stopped) {
        dispatchComplete();
    }
}

} // namespace platform
