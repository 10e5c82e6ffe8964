#pragma once

#include "platform/vector/MovieClip.hpp"

#include <cstdint>
#include <memory>
#include <string_view>

namespace game {

class JuegoScene;

// The stage-end overlay (the editor clip "MCNivelCompletado", 800 × 600 with its registration
// point at its centre; the play scene scales and centres it). Frame 1, stage complete: the score
// (txtPuntos), the stage's template picture (foto, a click-only button) and the continue button;
// frame 2, end of the game after stage 3: the menu button. Showing it unlocks the stage's template
// and writes the progress record.
class FinNivel final : public platform::vector::MovieClip {
public:
    // juego: the play scene it is made for, held weakly (owned by a std::shared_ptr). Needs
    // Global::main (the clip library).
    explicit FinNivel(JuegoScene& juego);
    ~FinNivel() override;

    // State FIN_PANTALLA; Global::finPantalla; the music down to 0.1 and the stage-end sound;
    // added set; the stage's end event; after stage 3 the continue point cleared; frame 1; the
    // stage's template unlocked and shown on foto (frame 2n - 1); btnSeguir and foto wired; the
    // progress record written; on top of the vector stage.
    void addToScene();
    // Only while added: clears it, unwires the buttons and leaves the stage. Safe at any time.
    void removeFromScene();
    // The animation clock running, the overlay off, the main menu on, the play scene torn down.
    void irMenu();
    // Writes the score into txtPuntos, digits grouped by the locale (BUtils::formatInt). Call after
    // addToScene (frame 1 shows txtPuntos).
    void setPuntos(std::int32_t puntos);

    // True while the overlay is shown (the play scene's key handler reads it).
    bool added = false;

private:
    void onClick(std::string_view name);
    // Takes down the scene's pause and game-over overlays if they are up.
    void quitarOtrasPantallas();

    std::weak_ptr<JuegoScene> _juego;
};

} // namespace game
