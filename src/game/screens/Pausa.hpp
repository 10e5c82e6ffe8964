#pragma once

#include "platform/vector/MovieClip.hpp"

#include <memory>
#include <string_view>

namespace game {

class JuegoScene;

// The pause overlay (the editor clip "MCPause", 800 × 600 with its registration point at its
// centre; the play scene scales and centres it): resume, or go to the menu. The play scene makes
// one per stage build and shows it from ponerPausa.
class Pausa final : public platform::vector::MovieClip {
public:
    // juego: the play scene it is made for, held weakly (owned by a std::shared_ptr). Needs
    // Global::main (the clip library).
    explicit Pausa(JuegoScene& juego);
    ~Pausa() override;

    // Records itself as Global::pausa, wires btnSeguir and btnMenu and goes on top of Main. The
    // scene's ponerPausa sets the state and pauses the animation clock.
    void addToScene();
    // Unwires both buttons and leaves Main. Call only while the overlay is shown.
    void removeFromScene();
    // The animation clock running, the overlay off, the main menu on, the play scene torn down.
    void irMenu();

private:
    void onClick(std::string_view name);

    std::weak_ptr<JuegoScene> _juego;
};

} // namespace game
