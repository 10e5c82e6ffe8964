#pragma once

#include <memory>

namespace platform {
class TextField;
} // namespace platform

namespace game {

class JuegoScene;

// The score text of the HUD: "PUNTOS: " and the score grouped by the user's locale, in FUENTE_2
// size 30, white, left-aligned, in a 300 × 40 box at (4, 40) of the scene's containerGUI.
class GUIPuntos final {
public:
    explicit GUIPuntos(JuegoScene& juego);
    GUIPuntos(const GUIPuntos&) = delete;
    GUIPuntos& operator=(const GUIPuntos&) = delete;

    // Adds the text to the scene's containerGUI (which must exist).
    void addToScene();
    void setPuntos(int n);

    const std::shared_ptr<platform::TextField>& textField() const { return _texto; }

private:
    JuegoScene& _juego;
    std::shared_ptr<platform::TextField> _texto;
};

} // namespace game
