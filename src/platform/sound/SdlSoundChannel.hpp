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

// One play on an SDL_mixer channel. The mixer keeps the object alive while it plays; the
// audio thread only touches its chunk, its byte count, its gains and its finished flag.
class SdlSoundChannel final : public SoundChannel {
public:
    using Samples = std::vector<std::uint8_t>;

    // Plays samples (device format: signed 16-bit stereo) from startByte to the end.
    SdlSoundChannel(std::weak_ptr<SdlMixer> mixer, std::shared_ptr<const Samples> samples,
                    std::size_t startByte, int frequency, double fullScaleVolume,
                    const SoundTransform& transform);

    double position() const override;
    SoundTransform soundTransform() const override { return _transform; }
    void setSoundTransform(const SoundTransform& transform) override;
    void stop() override;

    // The part of the sound this play loops over; SDL_mixer reads it while the play sounds.
    Mix_Chunk* chunk() { return &_chunk; }
    // Audio thread: applies the gains to one buffer of this play and counts it as played.
    void mix(void* stream, int bytes);
    // Audio lock held: the play has ended (played out, stopped or closed).
    void markFinished() { _finished.store(true); }
    bool finished() const { return _finished.load(); }
    bool stopped() const { return _stopped; }
    // Main thread, from the pump: tells the listeners unless the play was stopped.
    void deliverComplete();

    // The mixer channel the play was started on; -1 before.
    int slot() const { return _slot; }
    void setSlot(int slot) { _slot = slot; }

private:
    std::weak_ptr<SdlMixer> _mixer;
    std::shared_ptr<const Samples> _samples;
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
};

} // namespace platform
