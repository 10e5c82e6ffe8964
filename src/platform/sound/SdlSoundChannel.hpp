#pragma once

#include "platform/sound/SoundChannel.hpp"
#include "platform/sound/StereoGain.hpp"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <SDL_mixer.h>

namespace platform {

class SdlMixer;
class VorbisStream;

// One play on an SDL_mixer channel. The mixer keeps the object alive while it plays; the
// audio thread only touches its chunk, its byte count, its gains, its stream and its finished
// and drained flags.
//
// A play of decoded samples hands SDL_mixer the samples themselves. A streamed play hands it a
// chunk of silence looped without end, and its effect writes the stream's samples over that
// silence as they are decoded; once the stream has played its loops it is drained, and the pump
// halts its mixer channel.
class SdlSoundChannel final : public SoundChannel {
public:
    using Samples = std::vector<std::uint8_t>;

    // Plays samples (device format: signed 16-bit stereo) from startByte to the end.
    SdlSoundChannel(std::weak_ptr<SdlMixer> mixer, std::shared_ptr<const Samples> samples,
                    std::size_t startByte, int frequency, double fullScaleVolume,
                    const SoundTransform& transform);
    // Plays stream, already at startMs (where each loop starts again), loops times (Sound::play's
    // count).
    SdlSoundChannel(std::weak_ptr<SdlMixer> mixer, std::unique_ptr<VorbisStream> stream, double startMs,
                    int loops, double fullScaleVolume, const SoundTransform& transform);
    ~SdlSoundChannel() override;

    double position() const override;
    SoundTransform soundTransform() const override { return _transform; }
    void setSoundTransform(const SoundTransform& transform) override;
    void stop() override;

    // The part of the sound this play loops over; SDL_mixer reads it while the play sounds.
    Mix_Chunk* chunk() { return &_chunk; }
    // Audio thread: applies the gains to one buffer of this play (writing a stream's samples
    // first) and counts it as played.
    void mix(void* stream, int bytes);
    // Audio lock held: the play has ended (played out, stopped or closed).
    void markFinished() { _finished.store(true); }
    bool finished() const { return _finished.load(); }
    // A streamed play that has played all its loops, whose mixer channel only plays silence now.
    bool drained() const { return _drained.load(); }
    bool stopped() const { return _stopped; }
    // Main thread, from the pump: tells the listeners unless the play was stopped.
    void deliverComplete();

    // The mixer channel the play was started on; -1 before.
    int slot() const { return _slot; }
    void setSlot(int slot) { _slot = slot; }

private:
    // Audio thread: the stream's next samples over the silence of one buffer.
    void readStream(std::int16_t* samples, std::size_t frames);

    std::weak_ptr<SdlMixer> _mixer;
    std::shared_ptr<const Samples> _samples;
    std::unique_ptr<VorbisStream> _stream;
    Mix_Chunk _chunk{};
    double _startMs;
    int _frequency;
    double _fullScaleVolume;
    SoundTransform _transform;
    int _slot = -1;
    bool _stopped = false;
    std::atomic<std::uint64_t> _bytesPlayed{0};
    std::atomic<float> _leftGain;
    std::atomic<float> _rightGain;
    std::atomic<bool> _finished{false};
    // A stream's plays still to come, this one included; -1 without end.
    int _playsLeft = 1;
    std::atomic<double> _streamPosition{0.0};
    std::atomic<bool> _drained{false};
};

} // namespace platform
