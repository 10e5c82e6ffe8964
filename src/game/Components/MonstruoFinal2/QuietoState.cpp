/*
 * Holds the second boss idle until his countdown runs out, then draws the next state. Walk and
 * bolt need no bookkeeping, while a summon also raises the scene's count of thrown minions, which
 * caps further summons.
 */
#include "game/Components/MonstruoFinal2/QuietoState.hpp"

#include "game/Components/MonstruoFinal2/MonstruoFinal2Component.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/utils/Random/BRandom.hpp"

namespace game::MonstruoFinal2 {

namespace {

// Decision thresholds of the draw from 0 to 1000.
constexpr int UMBRAL_MOVER = 200;
constexpr int UMBRAL_RAYO = 666;
// Thrown minions alive at once, at most.
constexpr int MAX_LANZADOS = 2;

} // namespace

void QuietoState::enter(kit::Agent& agent)
{
    auto& jefe = static_cast<MonstruoFinal2Component&>(agent);
    jefe.ponerAnimacion(MonstruoFinal2Component::QUIETO);
    jefe.mirarProta();
    jefe.sortearSiguienteAtaque();
}

void QuietoState::update(kit::Agent& agent, double /*dt*/)
{
    auto& jefe = static_cast<MonstruoFinal2Component&>(agent);
    // Decremented before the test, so a count of 1 already decides in this update.
    if (--jefe.cnt_next_ataque > 0) {
        return;
    }
    const int r = kit::BRandom::getInt(0, 1000);
    if (r < UMBRAL_MOVER) {
        // With two minions out a draw of 700 gives a bolt; with one out it gives a summon and the
        // count becomes 2.
        jefe.stateMachine().changeState(jefe.moverState);
    } else if (r < UMBRAL_RAYO || jefe._juego.cntLanzados >= MAX_LANZADOS) {
        jefe.stateMachine().changeState(jefe.atacar1State);
    } else {
        // Counted at the decision, because the minion itself leaves only when the summon clip
        // ends.
        ++jefe._juego.cntLanzados;
        jefe.stateMachine().changeState(jefe.atacar2State);
    }
}

void QuietoState::exit(kit::Agent& /*agent*/)
{
}

void QuietoState::onMessage(kit::Agent& /*agent*/, const kit::Message& /*message*/)
{
}

} // namespace game::MonstruoFinal2
