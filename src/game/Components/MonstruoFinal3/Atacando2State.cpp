/*
 * Runs the third boss's summon: the minion is thrown on entering, while the clip is only starting,
 * and update merely waits for the clip to complete before going back to the walk.
 */
#include "game/Components/MonstruoFinal3/Atacando2State.hpp"

#include "game/Components/MonstruoFinal3/MonstruoFinal3Component.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "platform/display/MovieClip.hpp"

namespace game::MonstruoFinal3 {

namespace {

// How far left of the Count's centre the minion leaves, map pixels.
constexpr double LANZAR_DX = -20.0;

} // namespace

void Atacando2State::enter(kit::Agent& agent)
{
    auto& jefe = static_cast<MonstruoFinal3Component&>(agent);
    jefe.ponerAnimacion(MonstruoFinal3Component::ATACAR2);
    // Thrown in enter, which runs once per summon, so no flag is needed. The casts drop fractions:
    // from 1012.5 the minion leaves at 992.
    jefe._juego.sacarEnemigoMonstruo3(static_cast<int>(jefe.posX + LANZAR_DX), static_cast<int>(jefe.posY),
                                      jefe);
}

void Atacando2State::update(kit::Agent& agent, double /*dt*/)
{
    auto& jefe = static_cast<MonstruoFinal3Component&>(agent);
    if (jefe._atacar2->isComplete()) {
        jefe.stateMachine().changeState(jefe.moverState);
    }
}

void Atacando2State::exit(kit::Agent& /*agent*/)
{
}

void Atacando2State::onMessage(kit::Agent& /*agent*/, const kit::Message& /*message*/)
{
}

} // namespace game::MonstruoFinal3
