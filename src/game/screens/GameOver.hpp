#pragma once

#include "platform/vector/MovieClip.hpp"

#include <memory>
#include <string_view>

namespace game {

class JuegoScene;

// The game-over overlay (the editor clip "MCGameOver", 800 × 600 with its registration point at
// its centre; the play scene scales and centres it): retry the stage, or go to the menu. The play
// scene makes one per stage build and shows it from doGameOver.
class GameOver final : public platform::vector::MovieClip {
public:
    // juego: the play scene it is made for, held weakly (owned by a std::shared_ptr). Needs
    // Global::main (the clip library).
    explicit GameOver(JuegoScene& juego);
    ~GameOver() override;

    // State GAME_OVER; Global::gameOver; both buttons to frame 1; added set; both buttons wired; on
    // top of the vector stage; the three music tracks down to 0.1; the game-over sound; the stage's
    // death event.
    void addToScene();
    // Clears added, unwires both buttons and leaves the stage. Call only while the overlay is shown.
    void removeFromScene();
    // The overlay off, the main menu on, the play scene torn down.
    void irMenu();

    // True while the overlay is shown (the play scene's key handler reads it).
    bool added = false;

    // The music's volume under the overlay.
    static constexpr double VOLUMEN_MUSICA_FONDO = 0.1;

private:
    void onClick(std::string_view name);

    std::weak_ptr<JuegoScene> _juego;
};

} // namespace game
