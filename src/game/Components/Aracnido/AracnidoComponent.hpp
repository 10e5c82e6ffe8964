#pragma once

#include "game/Components/Monstruo/MonstruoVertical.hpp"

namespace platform {
class Image;
} // namespace platform

namespace game {

// The spider (map object "aracnido"): climbs and drops on a thread between two heights, one drop.
// The thread hangs from the top of the range down to the spider's centre, drawn just behind it,
// and fades out when the spider dies.
class AracnidoComponent final : public MonstruoVertical {
public:
    // Vertical speed, map pixels a frame.
    static constexpr double VEL_Y_ARACNIDO = 3.5;
    // The thread's x relative to the spider's centre, screen pixels.
    static constexpr double HILO_X = -10.0;
    // Seconds of the thread's fade on death.
    static constexpr double FUNDIDO_HILO = 0.5;

    // The kind's numbers.
    static const TipoMonstruo& tipoAracnido();

    // x: the spider's x (map pixels); y: not used; minY, maxY: the vertical range (map pixels). The
    // start height is drawn in [minY, maxY] (SPAWN_CAMERA_Y does not move it).
    AracnidoComponent(int x, int y, int minY, int maxY, JuegoScene& juego, int SPAWN_CAMERA_Y);

    // The template's death, and the thread fades out over FUNDIDO_HILO seconds.
    void matar() override;
    // The template's removal, and the thread leaves the scene with its fade.
    void removeFromScene() override;
    // Up or down at random, on waking and after every attack; the spider never turns.
    void entrarMoviendo() override;

    // The thread picture ("hilo_aracnido"), unsmoothed.
    std::shared_ptr<platform::Image> hiloAracnido;

protected:
    // The thread first, then the spider over it.
    void insertarContenedor() override;
    // The thread follows the spider: from the top of the range on screen down to its centre.
    void colocarExtras() override;
};

} // namespace game
