#pragma once

#include "game/Components/Component.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Image;
class ParticleEmitter;
class Sprite;
class Texture;
} // namespace platform

namespace game {

class JuegoScene;

// What the aimed balls (the casters' spell ball, the first boss's green ball) share: a spinning
// picture that flies in a straight line at a fixed speed with a trail under the enemies' layer,
// strikes the hero within a distance of him, invulnerable or not, and asks to leave past the screen
// limits of its kind (left, right, bottom; never the top) or when told matar. Each kind aims itself
// and says how it leaves the scene.
//
// Units: posX, posY in map pixels; speeds in map pixels a frame; the limits and the strike distance
// in screen pixels.
class BolaDirigida : public Component {
public:
    ~BolaDirigida() override;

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
    void hit() override {}
    std::optional<platform::Rectangle> getBounds() override { return std::nullopt; }

    // The hit test: within the strike distance of the hero's container (centre to centre), he is
    // struck (pushed away from the ball) and the ball is marked for removal.
    void updateColisionProta();

    // The ball's centre, map pixels.
    double posX;
    double posY;

protected:
    // How a kind flies: map pixels a frame, radians the picture turns a frame, the strike distance
    // and the screen limits past which it leaves.
    struct Vuelo {
        double vel;
        double giro;
        double distanciaGolpe;
        double limiteIzquierda;
        double limiteDerecha;
        double limiteAbajo;
    };

    // posX = x, posY = y + SPAWN_CAMERA_Y. The picture is the texture, in a container whose pivot is
    // the picture's centre, so that turning spins the ball about its middle.
    BolaDirigida(int x, int y, JuegoScene& juego, int SPAWN_CAMERA_Y,
                 std::shared_ptr<platform::Texture> textura, const Vuelo& vuelo);

    // The container into containerEnemigos at its screen position; the trail (the shared particle
    // configuration and texture) started at the bottom of containerEnemigos, on the animation
    // clock. seed: the trail's random sequence; none for a fresh one.
    void ponerEnEscena(std::string_view config, std::string_view particula,
                       std::optional<std::uint32_t> seed);
    // One frame of flight along the unit vector (dx, dy): places the container where the ball is,
    // then moves the ball on, brings the trail to the container, tests the limits, spins and tests
    // the hero. The shown position lags the flight by one step.
    void volar(double dx, double dy);

    JuegoScene& _juego;
    std::shared_ptr<platform::Image> _imagen;
    std::shared_ptr<platform::Sprite> _container;
    std::shared_ptr<platform::ParticleEmitter> mParticleSystem;
    bool _removeMe = false;

private:
    const Vuelo _vuelo;
};

} // namespace game
