#pragma once

#include "game/Components/Vuelo/RumboVuelo.hpp"
#include "platform/core/LifeToken.hpp"
#include "platform/display/Point.hpp"

#include <memory>

namespace platform {
class DisplayObject;
} // namespace platform

namespace game {

// The box-wander flight of the ghost, the gargoyle and the vampire's bat: the flyer goes at a fixed
// speed inside a rectangle of the stage and takes a new heading at random intervals and whenever it
// reaches an edge. A new heading is eased component by component, linearly over half a second, on
// the tween library (wall clock); the one taken when the flight (re)starts applies at once.
//
// Units: positions and the box in map pixels (y grows downward), the speed in map pixels a frame,
// the change timer in frames (one call of volar).
//
// The owner calls detener when it leaves the scene: from then on no running turn changes the
// heading or cambiando. A turn's completion never reaches a freed VueloCaja.
class VueloCaja final {
public:
    // Flight speed, map pixels a frame.
    static constexpr double VEL = 5.0;
    // Fewest frames between two changes of heading.
    static constexpr int MIN_NEXT_CAMBIO = 30;
    // Seconds a turn is eased over.
    static constexpr double SEGUNDOS_GIRO = 0.5;
    // Facing dead band: a heading whose x lies within ±0.2 (both included) never flips the facing,
    // so a flyer going nearly straight up or down keeps the way it faces.
    static constexpr double UMBRAL_GIRO = 0.2;

    // The flight box, map pixels: left, right, top and bottom edges.
    struct Caja {
        double minX = 0.0;
        double maxX = 0.0;
        double minY = 0.0;
        double maxY = 0.0;
    };

    // A range of angles in radians, low end included, high end excluded. An angle a gives the
    // heading (sin a, -cos a): 0 points up, pi/2 right, pi down, -pi/2 left.
    struct Rango {
        double desde = 0.0;
        double hasta = 0.0;
    };

    // maxNextCambio: most frames between two changes of heading (240 for the ghost and the
    // gargoyle, 180 for the bat).
    explicit VueloCaja(int maxNextCambio);
    VueloCaja(const VueloCaja&) = delete;
    VueloCaja& operator=(const VueloCaja&) = delete;

    // The heading rule: from a position at or beyond an edge, the angles that point back inward
    // (at a corner, inward on both axes); strictly inside, any direction. The right edge is tested
    // before the left and the bottom before the top; the y edges count only when x is inside.
    static Rango rangoAngulo(double posX, double posY, const Caja& caja);

    // The flight (re)starts at (posX, posY): a heading by the rule, applied at once, and a fresh
    // change timer.
    void empezar(double posX, double posY, const Caja& caja);

    // One frame of flight: moves (posX, posY) by the heading times VEL, counts the change timer
    // down and, unless a turn is being eased, starts a turn when the timer has run out or the
    // position is at or beyond an edge. Last, the facing: container's horizontal scale 1 flips to -1
    // for a heading x below -0.2, -1 flips to 1 above 0.2, and the emitter (when given) takes the
    // same horizontal scale. Not to be called after detener.
    void volar(double& posX, double& posY, const Caja& caja, platform::DisplayObject& container,
               platform::DisplayObject* emitter);

    // Stops a running turn where it is; its completion will not run.
    void detener();

    // The heading; its tween target, so it stays in this shared object.
    const std::shared_ptr<RumboVuelo> direccion = std::make_shared<RumboVuelo>();
    // The target of the turn in progress (or of the last one).
    platform::Point nuevaDireccion;
    // A turn is being eased.
    bool cambiando = false;
    // Frames left before the next change of heading.
    int nextCambio = 0;

private:
    void setNewDir(double posX, double posY, const Caja& caja, bool inmediato);

    const int _maxNextCambio;
    platform::LifeToken _vida;
};

} // namespace game
