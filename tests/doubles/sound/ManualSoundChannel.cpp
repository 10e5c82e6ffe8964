/*
 * Keeps the state of one play, which is over after finish() or stop(). Finishing only queues the
 * completion with the system, whose pump() later calls deliverComplete().
 */
#include "doubles/sound/ManualSoundChannel.hpp"

#include "doubles/sound/ManualSoundSystem.hpp"

#include <algorithm>

namespace platform {

// The position starts inside the sound: startMs 1500 in a 1000 ms sound gives position 1000, while
// startMs() still returns 1500.
ManualSoundChannel::ManualSoundChannel(std::weak_ptr<ManualSoundSystem> system, std::string file,
                                       double lengthMs, double startMs, int loops,
                                       const SoundTransform& transform)
    : _system(std::move(system)), _file(std::move(file)), _lengthMs(lengthMs), _startMs(startMs),
      _loops(loops), _transform(transform), _position(std::clamp(startMs, 0.0, lengthMs))
{
}

void ManualSoundChannel::setSoundTransform(const SoundTransform& transform)
{
    if (!_finished && !_stopped) {
        _transform = transform;
    }
}

void ManualSoundChannel::stop()
{
    _stopped = true;
}

void ManualSoundChannel::finish()
{
    if (_finished || _stopped) {
        return;
    }
    _finished = true;
    _position = _lengthMs;
    if (const auto system = _system.lock()) {
        system->queueComplete(shared_from_this());
    }
}

void ManualSoundChannel::setPosition(double ms)
{
    if (!_finished && !_stopped) {
        _position = ms;
    }
}

void ManualSoundChannel::deliverComplete()
{
    // A stop() between finish() and the pump cancels the queued completion.
    if (!_stopped) {
        dispatchComplete();
    }
}

} // namespace platform
