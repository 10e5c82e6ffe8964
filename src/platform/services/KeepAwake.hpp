#pragma once

namespace platform {

// Keeps the screen from blanking or the machine from sleeping while the game runs.
class KeepAwake {
public:
    KeepAwake() = default;
    KeepAwake(const KeepAwake&) = delete;
    KeepAwake& operator=(const KeepAwake&) = delete;
    virtual ~KeepAwake() = default;

    // on: no screen saver until called with false. Safe to repeat.
    virtual void keepAwake(bool on) = 0;
};

} // namespace platform
