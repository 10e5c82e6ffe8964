#pragma once

#include "game/Components/Hechicero/MonstruoHechicero.hpp"

namespace game {

// The witch (map objects whose name contains "bruja", also thrown by the second boss): the mage's
// cycle standing still, jumping to a random whole point of her box. She has no turn test and no
// thrown branch of her own: thrown, she runs the dormant branch and wakes on her first frame on
// screen, while the throw still carries her.
class BrujaComponent final : public MonstruoHechicero {
public:
    // The fade value at which her fade-in ends.
    static constexpr double ALFA_APARECIDO = 3.0;

    // The kind's numbers.
    static const TipoMonstruo& tipoBruja();

    // x, y, SPAWN_CAMERA_Y: not used; minX, maxX, minY, maxY: her box (map pixels), where she starts
    // at a random whole point (x drawn first); lanzado: thrown in by a boss.
    BrujaComponent(int x, int y, int minX, int maxX, int minY, int maxY, JuegoScene& juego,
                   int SPAWN_CAMERA_Y, bool lanzado = false);

    // A random whole point of her box, edges included; it may be the point she left.
    void saltar() override;
    double alfaAparecido() const override { return ALFA_APARECIDO; }

    // Her box's top and bottom, map pixels.
    double minY() const { return _minY; }
    double maxY() const { return _maxY; }

    // The thrown-monster members, for the second boss's thrower.
    using MonstruoComponent::activar;
    using MonstruoComponent::addedToScene;
    using MonstruoComponent::lanzado;
    using MonstruoComponent::scaleX;
    using MonstruoComponent::scaleY;
    using MonstruoComponent::setMaxX;
    using MonstruoComponent::setMinX;
    using MonstruoComponent::setScaleX;
    using MonstruoComponent::setScaleY;

private:
    const int _minY;
    const int _maxY;
};

} // namespace game
