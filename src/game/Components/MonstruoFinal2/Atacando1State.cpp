/*
 * Winds up the second boss's ray attack: the clip plays first and the scene gets the ray when it
 * ends, unlike the first boss's ball, which leaves as its clip starts.
 */
#include "game/Components/MonstruoFinal2/Atacando1State.hpp"

#include "game/Components/MonstruoFinal2/MonstruoFinal2Component.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "platform/display/MovieClip.hpp"

namespace game::MonstruoFinal2 {

void Atacando1State::enter(kit::Agent& agent)
{
    auto& jefe = static_cast<MonstruoFinal2Component&>(agent);
    jefe.ponerAnimacion(MonstruoFinal2Component::ATACAR1);
}

void Atacando1State::update(kit::Agent& agent, double /*dt*/)
{
    auto& jefe = static_cast<MonstruoFinal2Component&>(agent);
    if (jefe._atacar1->isComplete()) {
        // The change of state in the same frame keeps this to one ray per attack; without it each
        // later frame would add another.
        jefe._juego.addRayo(jefe.minX(), jefe.maxX(), jefe);
        jefe.stateMachine().changeState(jefe.quietoState);
    }
}

void Atacando1State::exit(kit::Agent& /*agent*/)
{
}

void Atacando1State::onMessage(kit::Agent& /*agent*/, const kit::Message& /*message*/)
{
}

} // namespace game::MonstruoFinal2
