/*
 * Walks the boss between the two ends of the arena and picks his next attack. Entering draws a
 * fresh countdown; each update moves him a step, turns him at an end and counts down to one of two
 * attack states. The state object holds no data: position, direction and countdown live in the
 * component.
 */
#include "game/Components/MonstruoFinal3/MoverState.hpp"

#include "game/Components/MonstruoFinal3/MonstruoFinal3Component.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/utils/Random/BRandom.hpp"
#include "platform/display/MovieClip.hpp"

namespace game::MonstruoFinal3 {

namespace {

// Decision threshold of the draw from 0 to 1000: below it, a charge.
constexpr int UMBRAL_CARGA = 600;
// Thrown minions alive at once, at most.
constexpr int MAX_LANZADOS = 2;

} // namespace

void MoverState::enter(kit::Agent& agent)
{
    auto& jefe = static_cast<MonstruoFinal3Component&>(agent);
    if (jefe.currentAnimation() != jefe._atacar1Volver) {
        jefe.ponerAnimacion(MonstruoFinal3Component::MOVER);
    }
    if (jefe.empezar) {
        jefe.direccion = -1;
        jefe.girar(1.0);
        jefe.empezar = false;
    }
    jefe.sortearSiguienteAtaque();
}

void MoverState::update(kit::Agent& agent, double /*dt*/)
{
    auto& jefe = static_cast<MonstruoFinal3Component&>(agent);
    if (jefe.currentAnimation() == jefe._atacar1Volver && jefe._atacar1Volver->isComplete()) {
        jefe.ponerAnimacion(MonstruoFinal3Component::MOVER);
    }
    if (jefe.currentAnimation() != jefe._mover) {
        return;
    }
    jefe.posX += MonstruoFinal3Component::VEL * jefe.direccion;
    // Testing the direction as well as the position makes each end act once: after the turn he
    // stands exactly on the limit but already faces away.
    if (jefe.direccion < 0 && jefe.posX <= jefe.minX()) {
        jefe.direccion = 1;
        jefe.posX = jefe.minX();
        jefe.girar(-1.0);
        jefe.cambiarNivel();
    } else if (jefe.direccion > 0 && jefe.posX >= jefe.maxX()) {
        jefe.direccion = -1;
        jefe.posX = jefe.maxX();
        jefe.girar(1.0);
        jefe.cambiarNivel();
    }
    // The decrement comes first, so the count runs on during a climb; if it expires there, the
    // attack starts on the first frame after it.
    if (--jefe.cnt_next_ataque > 0 || jefe.moviendoArriba) {
        return;
    }
    const int r = kit::BRandom::getInt(0, 1000);
    // A draw of 750 summons with one minion out, but charges with two.
    if (r >= UMBRAL_CARGA && jefe._juego.cntLanzados < MAX_LANZADOS) {
        ++jefe._juego.cntLanzados;
        jefe.stateMachine().changeState(jefe.atacar2State);
    } else {
        jefe.stateMachine().changeState(jefe.atacar1State);
    }
}

void MoverState::exit(kit::Agent& /*agent*/)
{
}

void MoverState::onMessage(kit::Agent& /*agent*/, const kit::Message& /*message*/)
{
}

} // namespace game::MonstruoFinal3
