#pragma once

#include <string>
#include <vector>

namespace game {

// What sets one kind of ordinary monster apart from the template (MonstruoComponent): plain data,
// one constant record per kind. Behaviour that differs in more than a number is a hook of
// MonstruoComponent instead.
struct TipoMonstruo {
    // Atlas stem: the clips come from "<atlas>_Sheet_BMP" with "<atlas>_Sheet_XML".
    std::string atlas;
    // Life points: one is lost per frame of beam overlap.
    int life = 1;
    // Walking speed, map pixels a frame.
    double VEL_X = 0.0;
    // Frames a second of the looping walk clip.
    double fpsAndar = 15.0;
    // Frame-name prefixes of the walk (loops), attack (once, 15 fps) and death (once, 12 fps)
    // clips in the kind's atlas.
    std::string prefijoAndar = "andar";
    std::string prefijoAtacar = "atacar";
    std::string prefijoMorir = "morir";
    // The touch test's horizontal reach, screen pixels (strictly below it touches).
    double distanciaContacto = 50.0;
    // Launch kinds handed to the scene's addMoneda on death, one drop each, in this order.
    std::vector<int> monedas;
    // Screen x below which an active monster marks itself for removal without dying.
    double umbralEliminar = -80.0;
    // The moving state's entry always turns the monster left instead of drawing a direction.
    bool siempreIzquierda = false;
    // The hero tests send "CERCA_IZQUIERDA" / "CERCA_DERECHA" when he comes near.
    bool pruebaGiro = true;
    // The moving state obeys those two messages.
    bool obedeceGiros = true;
    // The attack turns the monster toward the hero.
    bool giraAlAtacar = true;
    // A thrown monster in flight runs the thrown branch of update (state machine, placement, hero
    // tests); without it, it runs the dormant branch and wakes itself on screen.
    bool ramaLanzado = true;
};

} // namespace game
