/*
 * Plays one ball attack of the first boss: entering shows the clip and has the scene add the ball
 * in the same call, then the frame updates wait for the clip to end and return to the idle state.
 */
#include "game/Components/MonstruoFinal1/Atacando1State.hpp"

#include "game/Components/MonstruoFinal1/MonstruoFinal1Component.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "platform/display/MovieClip.hpp"

namespace game::MonstruoFinal1 {

namespace {

// Where the ball leaves, from the ship's centre, map pixels.
constexpr double BOLA_DX = -20.0;
constexpr double BOLA_DY = -20.0;

} // namespace

void Atacando1State::enter(kit::Agent& agent)
{
    auto& jefe = static_cast<MonstruoFinal1Component&>(agent);
    jefe.ponerAnimacion(MonstruoFinal1Component::ATACAR1);
    // The casts drop the fraction: posX 700.6 gives 680.6, passed on as 680.
    jefe._juego.addBolaEnemigo1(static_cast<int>(jefe.posX + BOLA_DX), static_cast<int>(jefe.posY + BOLA_DY));
}

void Atacando1State::update(kit::Agent& agent, double /*dt*/)
{
    auto& jefe = static_cast<MonstruoFinal1Component&>(agent);
    if (jefe._atacar1->isComplete()) {
        jefe.stateMachine().changeState(jefe.quietoState);
    }
}

void Atacando1State::exit(kit::Agent& /*agent*/)
{
}

void Atacando1State::onMessage(kit::Agent& /*agent*/, const kit::Message& /*message*/)
{
}

} // namespace game::MonstruoFinal1
