#pragma once

#include "game/Components/Monstruo/BolaDirigida.hpp"
#include "platform/display/Point.hpp"

namespace game {

class JuegoScene;

// The casters' spell ball: a projectile that flies in a straight line toward the place where the
// hero stood when it was cast, spinning, with a glitter trail, and costs him a life when it comes
// within 40 pixels of him, invulnerable or not. It leaves past the left (-80) or right (1200)
// screen limit or below screen y 1000, never upward, and when told matar.
//
// Units: posX, posY in map pixels; the speed in map pixels a frame; the limits and the strike
// distance in screen pixels. Nothing is allocated per frame.
class BolaHechizo final : public BolaDirigida {
public:
    // Flight speed, map pixels a frame.
    static constexpr double VEL = 7.0;
    // The ball strikes the hero closer than this, screen pixels (centre to centre).
    static constexpr double DISTANCIA_GOLPE = 40.0;
    // Radians the ball turns a frame.
    static constexpr double GIRO = 0.2;
    // Screen limits past which it leaves.
    static constexpr double LIMITE_IZQUIERDA = -80.0;
    static constexpr double LIMITE_DERECHA = 1200.0;
    static constexpr double LIMITE_ABAJO = 1000.0;

    // x: map x; y: map y lowered by SPAWN_CAMERA_Y (the scene's addBolaHechizo passes the caster's y
    // less it), so that posY is the y the caster asked for. Aims at the hero's screen position now;
    // a ball cast right on him does not move and strikes him in its first frame.
    BolaHechizo(int x, int y, JuegoScene& juego, int SPAWN_CAMERA_Y);
    ~BolaHechizo() override;

    // Places the ball, flies one step, moves the trail, tests the limits, spins, tests the hero.
    // The shown position lags the flight by one step.
    void update(double elapsed) override;
    // The ball into containerEnemigos at its screen position; the trail started at the bottom of
    // containerEnemigos, on the animation clock.
    void addToScene() override;
    // The trail out of containerEnemigos, off the clock and disposed; the ball out of its parent.
    void removeFromScene() override;

    // The unit vector of flight, fixed at birth ((0, 0) for a ball cast right on the hero).
    platform::Point direction;
};

} // namespace game
