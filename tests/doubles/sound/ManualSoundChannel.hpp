#pragma once

#include "platform/sound/SoundChannel.hpp"

#include <memory>
#include <string>

namespace platform {

class ManualSoundSystem;

// A play of the test double. The test moves its position and ends it by hand.
class ManualSoundChannel final : public SoundChannel,
                                 public std::enable_shared_from_this<ManualSoundChannel> {
public:
    ManualSoundChannel(std::weak_ptr<ManualSoundSystem> system, std::string file, double lengthMs,
                       double startMs, int loops, const SoundTransform& transform);

    double position() const override { return _position; }
    SoundTransform soundTransform() const override { return _transform; }
    void setSoundTransform(const SoundTransform& transform) override;
    void stop() override;

    // The play ends as if it had played to the end: position = length, and the completion
    // is delivered by the next pump. Does nothing once finished or stopped.
    void finish();
    // Milliseconds; ignored once the play is over.
    void setPosition(double ms);

    const std::string& file() const { return _file; }
    // As asked for in play().
    double startMs() const { return _startMs; }
    int loops() const { return _loops; }
    bool finished() const { return _finished; }
    bool stopped() const { return _stopped; }
    // Main thread, from the pump.
    void deliverComplete();

private:
    std::weak_ptr<ManualSoundSystem> _system;
    std::string _file;
    double _lengthMs;
    double _startMs;
    int _loops;
    SoundTransform _transform;
    double _position;
    bool _finished = false;
    bool _stopped = false;
};

} // namespace platform
