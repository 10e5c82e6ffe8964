#pragma once

#include "game/Components/Hechicero/MonstruoHechicero.hpp"

namespace game {

// The mage (map objects whose name contains "mago"): drifts a little the way it faces, fades out,
// moves unseen to another of its three spots, fades in and casts a spell ball. It is never thrown;
// it leaves only past a screen x of -800, so a jump to a spot further right can bring it back.
class MagoComponent final : public MonstruoHechicero {
public:
    // Map pixels a frame of drift in the moving state.
    static constexpr double VEL_DERIVA = 0.4;
    // The fade value at which its fade-in ends.
    static constexpr double ALFA_APARECIDO = 2.0;

    // The kind's numbers.
    static const TipoMonstruo& tipoMago();

    // The three spots (map pixels); it starts on spot 1. SPAWN_CAMERA_Y does not move it.
    MagoComponent(int x1, int y1, int x2, int y2, int x3, int y3, JuegoScene& juego, int SPAWN_CAMERA_Y);

    void derivar() override;
    // To one of the two other spots, each about as likely (499 and 501 in 1000).
    void saltar() override;
    double alfaAparecido() const override { return ALFA_APARECIDO; }

    // The three spots, map pixels.
    const double posX1;
    const double posY1;
    const double posX2;
    const double posY2;
    const double posX3;
    const double posY3;
    // The spot it stands on, 1 to 3.
    int currentPos = 1;
};

} // namespace game
