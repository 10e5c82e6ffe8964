#pragma once

#include "platform/services/CallbackList.hpp"
#include "platform/sound/SoundTransform.hpp"

#include <cstdint>
#include <functional>

namespace platform {

// One play of a sound. The object stays valid after the play has ended and after its
// mixer channel went to another play: it then reports the last position and its
// operations do nothing. Main thread only.
class SoundChannel {
public:
    using CompleteListener = std::function<void(SoundChannel&)>;
    // Identifies one completion listener; 0 is never handed out.
    using ListenerId = std::uint64_t;

    SoundChannel() = default;
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;
    virtual ~SoundChannel() = default;

    // Milliseconds from the start of the sound to the point now playing; within a loop it
    // counts from the start of the sound again. Frozen once the play has ended or stopped.
    virtual double position() const = 0;

    virtual SoundTransform soundTransform() const = 0;
    // Takes effect within one mixer buffer. Does nothing once the play has ended.
    virtual void setSoundTransform(const SoundTransform& transform) = 0;

    // Ends the play at once. A stopped play never reports completion, not even one that had
    // already ended but was not delivered yet.
    virtual void stop() = 0;

    // Called once, between frames (from the sound system's pump), when the play has played
    // its last loop to the end. A listener that uses an object which may be gone by then must
    // hold it weakly.
    ListenerId addCompleteListener(CompleteListener listener) { return _complete.add(std::move(listener)); }
    // Returns false when the listener was not subscribed.
    bool removeCompleteListener(ListenerId id) { return _complete.remove(id); }

protected:
    void dispatchComplete() { _complete.call(*this); }

private:
    CallbackList<SoundChannel&> _complete;
};

} // namespace platform
