#pragma once

#include "game/Components/Component.hpp"
#include "platform/display/Point.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class Image;
class ParticleEmitter;
class Sprite;
} // namespace platform

namespace game {

class JuegoScene;

// The casters' spell ball: a projectile that flies in a straight line toward the place where the
// hero stood when it was cast, spinning, with a glitter trail, and costs him a life when it comes
// within 40 pixels of him, invulnerable or not. It leaves past the left (-80) or right (1200)
// screen limit or below screen y 1000, never upward, and when told matar.
//
// Units: posX, posY in map pixels; the speed in map pixels a frame; the limits and the strike
// distance in screen pixels. Nothing is allocated per frame.
class BolaHechizo final : public Component {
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

    bool removeMe() const override { return _removeMe; }
    void setRemoveMe(bool value) override { _removeMe = value; }
    // The container's screen position; the setters do nothing.
    double x() const override;
    double y() const override;
    // Marks the ball for removal, nothing else.
    void matar() override { _removeMe = true; }
    // Always true; the setter does nothing.
    bool removing() const override { return true; }
    void setRemoving(bool /*value*/) override {}
    void sendMessage(const std::string& /*message*/) override {}
    // Places the ball, flies one step, moves the trail, tests the limits, spins, tests the hero.
    // The shown position lags the flight by one step.
    void update(double elapsed) override;
    // The ball into containerEnemigos at its screen position; the trail started at the bottom of
    // containerEnemigos, on the animation clock.
    void addToScene() override;
    // The trail out of containerEnemigos, off the clock and disposed; the ball out of its parent.
    void removeFromScene() override;
    void hit() override {}
    std::optional<platform::Rectangle> getBounds() override { return std::nullopt; }

    // The hit test: within 40 screen pixels of the hero's container, he is struck (pushed away
    // from the ball) and the ball is marked for removal.
    void updateColisionProta();

    // Map pixels.
    double posX;
    double posY;
    // The unit vector of flight, fixed at birth ((0, 0) for a ball cast right on the hero).
    platform::Point direction;

private:
    JuegoScene& _juego;
    std::shared_ptr<platform::Image> _image;
    // Holds the image; its pivot is at its centre so that turning spins the ball about its middle.
    std::shared_ptr<platform::Sprite> _container;
    std::shared_ptr<platform::ParticleEmitter> mParticleSystem;
    bool _removeMe = false;
    // The ball's and the hero's screen positions, refilled by each hit test.
    platform::Point posYo;
    platform::Point posProta;
};

} // namespace game
