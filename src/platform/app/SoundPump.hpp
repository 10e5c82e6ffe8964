#pragma once

#include "platform/app/RuntimeLayer.hpp"

#include <memory>

namespace platform {

class SoundSystem;

// Delivers a sound system's completions in the input phase of every frame. It holds the sound
// system weakly and does nothing once it is gone.
class SoundPump final : public RuntimeLayer {
public:
    explicit SoundPump(std::weak_ptr<SoundSystem> sound) : _sound(std::move(sound)) {}

    void pumpEvents() override;

private:
    std::weak_ptr<SoundSystem> _sound;
};

} // namespace platform
