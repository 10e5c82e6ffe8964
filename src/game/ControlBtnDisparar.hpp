#pragma once

#include "game/ControlBoton.hpp"

namespace game {

// The on-screen shoot button on the GPU stage (logical 800 × 600 points, not scaled with the play
// scene): the shoot button, left of the jump button. It is pressed from a touch's beginning to its end, even
// when the finger slides off it.
class ControlBtnDisparar final : public ControlBoton {
public:
    // Builds the image ("control2", scale 2, alpha 0.5), pivots the control at its centre and places
    // it. Make it with std::make_shared.
    ControlBtnDisparar();
};

} // namespace game
