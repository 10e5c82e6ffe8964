#pragma once

#include "game/Components/Monstruo/MonstruoVertical.hpp"

namespace game {

// The worm (map object "gusano"): grows out of its spot once the scroll has brought it to a screen
// x drawn for it, then goes down and up between two heights; one drop.
class GusanoComponent final : public MonstruoVertical {
public:
    // Vertical speed, map pixels a frame.
    static constexpr double VEL_Y_GUSANO = 2.5;
    // The range of the wake point's draw, screen pixels (both included).
    static constexpr int MIN_ZONA_APARICION = 500;
    static constexpr int MAX_ZONA_APARICION = 850;

    // The kind's numbers.
    static const TipoMonstruo& tipoGusano();

    // x: the worm's x; y: the map object's y lowered by SPAWN_CAMERA_Y, so that it starts at the
    // object's map position; minY, maxY: the vertical range (map pixels). Draws the wake point.
    GusanoComponent(int x, int y, int minY, int maxY, JuegoScene& juego, int SPAWN_CAMERA_Y);

    // Always down, on waking and after every attack.
    void entrarMoviendo() override;

    // The growing state, first on waking.
    std::shared_ptr<kit::State> saliendoState;
    // Screen x below which the dormant worm wakes, drawn once at construction.
    const int zonaAparicion;

protected:
    // The growing state first, then the moving and attacking states.
    void crearIA() override;
};

} // namespace game
