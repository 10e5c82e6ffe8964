#pragma once

#include "game/Components/Monstruo/BolaDirigida.hpp"
#include "kit/math/bfMath.hpp"

namespace game {

class JuegoScene;

// The first boss's green ball: it flies 6 map pixels a frame in a straight line aimed, at its
// birth, at where the hero stood, spinning, with a green trail. Within 40 pixels of the hero it
// strikes him, invulnerable or not, and vanishes; it also goes when it leaves the screen by the
// left, the right or the bottom, or gets matar (the boss's death).
class BolaMonstruoFinal1Component final : public BolaDirigida {
public:
    // Map pixels a frame.
    static constexpr double VEL = 6.0;
    // Radians the picture turns each frame.
    static constexpr double GIRO = 0.2;
    // Screen pixels between the ball's centre and the hero's within which it strikes.
    static constexpr double DISTANCIA_GOLPE = 40.0;
    // The screen limits beyond which it goes: left of -80, right of 850, below 600 (not above).
    static constexpr double LIMITE_IZQUIERDA = -80.0;
    static constexpr double LIMITE_DERECHA = 850.0;
    static constexpr double LIMITE_ABAJO = 600.0;

    // x: map x; y: map y less SPAWN_CAMERA_Y, which the ball adds back. Aims at the hero's display
    // position (in map pixels) now; a hero exactly on the birth point gives a ball flying left.
    // Needs the scene's hero and the assets.
    BolaMonstruoFinal1Component(int x, int y, JuegoScene& juego, int SPAWN_CAMERA_Y);
    ~BolaMonstruoFinal1Component() override;

    // --- Component ---

    // Places the display where the ball is, then moves it on, spins it, moves the trail, tests
    // the screen limits and the hero.
    void update(double elapsed) override;
    // The display into the scene's containerEnemigos; the trail started at the bottom of that
    // layer, on the animation clock. Only the first call does anything.
    void addToScene() override;
    // The trail and the display leave the scene. A second call does nothing.
    void removeFromScene() override;

    // The unit vector of the flight, fixed at birth.
    kit::bfMath::Point direction;
    // The display (a container whose pivot is the picture's centre) and the trail.
    using BolaDirigida::_container;
    using BolaDirigida::_imagen;
    using BolaDirigida::mParticleSystem;

private:
    bool _added = false;
    bool _removed = false;
};

} // namespace game
