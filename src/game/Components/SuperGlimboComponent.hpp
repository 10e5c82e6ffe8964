#pragma once

#include "game/Components/TextoFlotante.hpp"

namespace game {

class JuegoScene;

// The text "¡VodivUzud!" that rises when the jar is taken: 3 points a frame for 60 frames, on the
// play scene itself, not following the camera. It lives in the scene's dormant list.
class SuperGlimboComponent final : public TextoFlotante {
public:
    static constexpr const char* TEXTO = "¡VodivUzud!";
    // The frames it lives.
    static constexpr int MAX_CNT_MUERTE = 60;

    // The field's top-left corner at screen point (x, y).
    SuperGlimboComponent(JuegoScene& juego, int x, int y);
};

} // namespace game
