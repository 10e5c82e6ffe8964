#pragma once

#include "platform/sound/SoundTransform.hpp"

#include <limits>
#include <memory>

namespace platform {

class SoundChannel;

// A loaded sound, decoded in memory or as it plays, that can be played any number of times at
// once.
class Sound {
public:
    // A loop count this large (or larger) loops until the channel is stopped.
    static constexpr int kLoopForever = std::numeric_limits<int>::max();

    Sound() = default;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
    virtual ~Sound() = default;

    // Milliseconds.
    virtual double length() const = 0;

    // Starts a play at startMs milliseconds into the sound (clamped to the sound). loops is
    // how many times the part from startMs to the end is played: 0 and 1 play it once,
    // kLoopForever without end. Returns no channel, and reports nothing, when every mixer
    // channel is busy. A start at or past the end plays nothing and completes at the next
    // pump. The first play of a sound decoded beside the main thread waits for its samples, and
    // throws the SoundError of a file that held none (SoundSystem::load).
    std::shared_ptr<SoundChannel> play(double startMs = 0.0, int loops = 0,
                                       const SoundTransform& transform = {})
    {
        return start(startMs, loops, transform);
    }

protected:
    virtual std::shared_ptr<SoundChannel> start(double startMs, int loops,
                                                const SoundTransform& transform) = 0;
};

} // namespace platform
