#pragma once

#include "game/Components/TextoFlotante.hpp"

namespace game {

class JuegoScene;

// A number that rises from where a pickup was taken: 3 points a frame for 40 frames, on the play
// scene itself, not following the camera. It lives in the scene's dormant list.
class PuntosComponent final : public TextoFlotante {
public:
    // The frames it lives.
    static constexpr int MAX_CNT_MUERTE = 40;

    // Shows points as decimal text with the field's top-left corner at screen point (x, y).
    PuntosComponent(JuegoScene& juego, int points, int x, int y);
};

} // namespace game
