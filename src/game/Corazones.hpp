#pragma once

#include "platform/display/Sprite.hpp"

#include <array>
#include <memory>

namespace platform {
class MovieClip;
} // namespace platform

namespace game {

// The hearts row of the HUD: five clips of the "corazon" textures (frame 0 a full heart, frame 1
// an empty one), never on the animation clock, so only the frame that is set shows. The first
// stands at (5, 5), each next one 5 points right of the one before. They start full.
class Corazones final : public platform::Sprite {
public:
    static constexpr int MAX_VIDAS = 5;

    Corazones();

    // Shows n lives, 0 to 5: hearts 1 to n full, the others empty. Any other n changes nothing.
    void setVidas(int n);

    // Heart i, 1 to 5.
    const std::shared_ptr<platform::MovieClip>& corazon(int i) const { return _corazones.at(i - 1); }

private:
    std::array<std::shared_ptr<platform::MovieClip>, MAX_VIDAS> _corazones;
};

} // namespace game
