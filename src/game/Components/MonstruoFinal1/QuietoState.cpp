/*
 * Makes the first boss's decisions: it counts frames down while the ship hovers and, at 0, hands
 * over to an attack state or starts a glide. A glide keeps this state active, so enter is not run
 * again and deslizar draws the next countdown itself.
 */
#include "game/Components/MonstruoFinal1/QuietoState.hpp"

#include "game/Components/MonstruoFinal1/MonstruoFinal1Component.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/utils/Random/BRandom.hpp"

namespace game::MonstruoFinal1 {

namespace {

// Decision thresholds of the draw from 0 to 1000.
constexpr int UMBRAL_LANZAR = 600;
constexpr int UMBRAL_BOLA = 800;
// Thrown minions alive at once, at most.
constexpr int MAX_LANZADOS = 2;

} // namespace

void QuietoState::enter(kit::Agent& agent)
{
    auto& jefe = static_cast<MonstruoFinal1Component&>(agent);
    jefe.ponerAnimacion(MonstruoFinal1Component::QUIETO);
    jefe.sortearSiguienteAtaque();
}

void QuietoState::update(kit::Agent& agent, double /*dt*/)
{
    auto& jefe = static_cast<MonstruoFinal1Component&>(agent);
    if (jefe.moviendose) {
        return;
    }
    if (--jefe.cnt_next_ataque > 0) {
        return;
    }
    const int r = kit::BRandom::getInt(0, 1000);
    if (r < UMBRAL_LANZAR && jefe._juego.cntLanzados < MAX_LANZADOS) {
        // Counted at the decision, before the minion exists, since the throw comes only after the
        // first half of its clip.
        ++jefe._juego.cntLanzados;
        jefe.stateMachine().changeState(jefe.atacar2State);
    } else if (r < UMBRAL_BOLA) {
        jefe.stateMachine().changeState(jefe.atacar1State);
    } else {
        jefe.deslizar();
    }
}

void QuietoState::exit(kit::Agent& /*agent*/)
{
}

void QuietoState::onMessage(kit::Agent& /*agent*/, const kit::Message& /*message*/)
{
}

} // namespace game::MonstruoFinal1
