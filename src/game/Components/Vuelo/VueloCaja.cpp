/*
 * Moves a flyer by its heading and picks new headings at random within the angles its position
 * allows. empezar sets a heading outright, while volar starts eased turns, and the cambiando flag
 * keeps a second turn from starting during one. The heading is shared with the tweener, which
 * changes it between calls of volar.
 */
#include "game/Components/Vuelo/VueloCaja.hpp"

#include "game/Global.hpp"
#include "kit/utils/Random/BRandom.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/tween/Tweener.hpp"

#include <cmath>
#include <numbers>

namespace game {

namespace {
constexpr double PI = std::numbers::pi;
} // namespace

VueloCaja::VueloCaja(int maxNextCambio) : _maxNextCambio(maxNextCambio)
{
}

VueloCaja::Rango VueloCaja::rangoAngulo(double posX, double posY, const Caja& caja)
{
    const bool abajo = posY >= caja.maxY;
    const bool arriba = posY <= caja.minY;
    // In a box from 100 to 500 across, a flyer at x 505 and halfway down gets -pi to 0. The sine
    // is never positive there, so the heading does not point further right.
    if (posX >= caja.maxX) {
        if (abajo) {
            return {-PI / 2.0, 0.0};
        }
        if (arriba) {
            return {-PI, -PI / 2.0};
        }
        return {-PI, 0.0};
    }
    if (posX <= caja.minX) {
        if (abajo) {
            return {0.0, PI / 2.0};
        }
        if (arriba) {
            return {PI / 2.0, PI};
        }
        return {0.0, PI};
    }
    if (abajo) {
        return {-PI / 2.0, PI / 2.0};
    }
    if (arriba) {
        return {PI / 2.0, 3.0 * PI / 2.0};
    }
    return {0.0, 2.0 * PI};
}

void VueloCaja::empezar(double posX, double posY, const Caja& caja)
{
    setNewDir(posX, posY, caja, true);
    // setNewDir raises the flag in both modes. No tween runs here to lower it, and left up it
    // would keep volar from starting any turn.
    cambiando = false;
    nextCambio = kit::BRandom::getInt(MIN_NEXT_CAMBIO, _maxNextCambio);
}

void VueloCaja::volar(double& posX, double& posY, const Caja& caja, platform::DisplayObject& container,
                      platform::DisplayObject* emitter)
{
    posX += direccion->x * VEL;
    posY += direccion->y * VEL;
    nextCambio -= 1;
    // The edge test is off during a turn, so the flyer can pass the edge. If it is still outside
    // when the turn ends, the next call starts another.
    if (!cambiando && (nextCambio <= 0 || posX >= caja.maxX || posX <= caja.minX || posY >= caja.maxY ||
                       posY <= caja.minY)) {
        setNewDir(posX, posY, caja, false);
        nextCambio = kit::BRandom::getInt(MIN_NEXT_CAMBIO, _maxNextCambio);
    }
    // Judged by the heading as eased so far, not by its target, so the flip comes partway through
    // a turn.
    double escala = container.scaleX();
    if (escala == 1.0 && direccion->x < -UMBRAL_GIRO) {
        escala = -1.0;
    } else if (escala == -1.0 && direccion->x > UMBRAL_GIRO) {
        escala = 1.0;
    } else {
        return;
    }
    container.setScaleX(escala);
    if (emitter != nullptr) {
        emitter->setScaleX(escala);
    }
}

void VueloCaja::detener()
{
    // Dropped even without a runtime, when there is no tweener to ask.
    _vida.reset();
    if (Global::runtime != nullptr) {
        Global::tweens().killTweensOf(*direccion);
    }
}

void VueloCaja::setNewDir(double posX, double posY, const Caja& caja, bool inmediato)
{
    cambiando = true;
    const Rango rango = rangoAngulo(posX, posY, caja);
    const double a = kit::BRandom::getReal(rango.desde, rango.hasta);
    nuevaDireccion = {std::sin(a), -std::cos(a)};
    if (inmediato) {
        direccion->x = nuevaDireccion.x;
        direccion->y = nuevaDireccion.y;
        return;
    }
    platform::TweenOptions options;
    options.ease = platform::Ease::linear;
    options.onComplete = _vida.guard([this] { cambiando = false; });
    // Halfway from (1, 0) to (0, 1) the heading is (0.5, 0.5), so the flyer slows to about 3.5
    // pixels a frame instead of 5.
    Global::tweens().to(direccion, SEGUNDOS_GIRO, {{"x", nuevaDireccion.x}, {"y", nuevaDireccion.y}},
                        std::move(options));
}

} // namespace game
