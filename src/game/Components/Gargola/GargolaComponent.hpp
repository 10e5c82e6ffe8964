#pragma once

#include "game/Components/Vuelo/MonstruoVolador.hpp"

#include <string>

namespace game {

// The gargoyle (map object "gargola"): a statue that the beam cannot harm until the hero comes
// within its wake distance; then it breaks out of the stone and flies its box like the ghost. It
// stands behind every other monster, projectile and drop, and is drawn 70 map pixels right of its
// map x unless its side is "derecha". Four coins, from its map x.
class GargolaComponent final : public MonstruoVolador {
public:
    // Selector of the emerge clip ("salir"), whose first frame is the statue.
    static constexpr int SALIR = 4;
    // The range of the wake distance drawn for each statue, screen pixels (both included).
    static constexpr int MIN_DISTANCIA_SALIR_PIEDRA = 100;
    static constexpr int MAX_DISTANCIA_SALIR_PIEDRA = 400;
    // Screen pixels the gargoyle is drawn right of its map x while active or dying, unless _lado is
    // "derecha".
    static constexpr double DESPLAZAMIENTO_DIBUJO = 70.0;

    // The kind's numbers.
    static const TipoMonstruo& tipoGargola();

    // x: the map x; y: the map object's y lowered by SPAWN_CAMERA_Y and raised by 50, so the statue
    // starts at the object's y + 50; minX, maxX, minY, maxY: the flight box (map pixels); lado: the
    // object's property lado ("izquierda" faces left; "derecha" drops the drawing offset).
    GargolaComponent(int x, int y, int minX, int maxX, int minY, int maxY, std::string lado,
                     JuegoScene& juego, int SPAWN_CAMERA_Y);

    // The emerge clip: built stopped, shown by the stone state.
    std::shared_ptr<platform::MovieClip> _piedra;
    // The stone state, first on waking.
    std::shared_ptr<kit::State> piedraState;
    // The statue has begun to emerge.
    bool salirPiedra = false;
    // This statue's wake distance, screen pixels: drawn by the stone state.
    int distanciaSalirPiedra = 0;
    // The map object's property lado.
    const std::string _lado;

protected:
    // The stone state first, then the flight and the attack.
    void crearIA() override;
    // The beam leaves the statue alone while it stands and while it emerges.
    bool sensibleALuz() const override;
    double desplazamientoX() const override;
    // The rearmost child of containerEnemigos.
    void insertarContenedor() override;
};

} // namespace game
