/*
 * Runs the second boss's summon: entering shows the clip, and the first update that finds it
 * complete has the scene throw a minion and returns the boss to idle. The state keeps no data;
 * everything lives in the component the agent is cast to.
 */
#include "game/Components/MonstruoFinal2/Atacando2State.hpp"

#include "game/Components/MonstruoFinal2/MonstruoFinal2Component.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "platform/display/MovieClip.hpp"

namespace game::MonstruoFinal2 {

namespace {

// How far left of the boss's centre the minion leaves, map pixels.
constexpr double LANZAR_DX = -20.0;

} // namespace

void Atacando2State::enter(kit::Agent& agent)
{
    auto& jefe = static_cast<MonstruoFinal2Component&>(agent);
    jefe.ponerAnimacion(MonstruoFinal2Component::ATACAR2);
}

void Atacando2State::update(kit::Agent& agent, double /*dt*/)
{
    auto& jefe = static_cast<MonstruoFinal2Component&>(agent);
    if (jefe._atacar2->isComplete()) {
        // The throw comes before the state change, and since that change leaves this state, one
        // summon throws one minion.
        jefe._juego.sacarEnemigoMonstruo2(static_cast<int>(jefe.posX + LANZAR_DX),
                                          static_cast<int>(jefe.posY), jefe);
        jefe.stateMachine().changeState(jefe.quietoState);
    }
}

void Atacando2State::exit(kit::Agent& /*agent*/)
{
}

void Atacando2State::onMessage(kit::Agent& /*agent*/, const kit::Message& /*message*/)
{
}

} // namespace game::MonstruoFinal2
