/*
 * Runs the third boss's charge towards the end beyond the middle of his arena. Entering picks the
 * side, each update moves him and keeps the animation going, and passing the end hands over to the
 * walk.
 */
#include "game/Components/MonstruoFinal3/Atacando1State.hpp"

#include "game/Components/MonstruoFinal3/MonstruoFinal3Component.hpp"

namespace game::MonstruoFinal3 {

void Atacando1State::enter(kit::Agent& agent)
{
    auto& jefe = static_cast<MonstruoFinal3Component&>(agent);
    jefe.ponerAnimacion(MonstruoFinal3Component::ATACAR1);
    if (jefe.posX < jefe._centro) {
        jefe.direccion = 1;
        jefe.girar(-1.0);
    } else {
        jefe.direccion = -1;
        jefe.girar(1.0);
    }
}

void Atacando1State::update(kit::Agent& agent, double /*dt*/)
{
    auto& jefe = static_cast<MonstruoFinal3Component&>(agent);
    // Asked again each frame because this call is what swaps the completed wind-up for the charge
    // loop.
    jefe.ponerAnimacion(MonstruoFinal3Component::ATACAR1);
    jefe.posX += MonstruoFinal3Component::VEL_ATAQUE * jefe.direccion;
    // Tested after 9 of the frame's 12 pixels: with maxX 1600, a boss at 1590 reaches 1599, does
    // not end, and finishes the frame at 1602; the next frame ends the charge.
    const bool alFinal =
        (jefe.direccion < 0 && jefe.posX <= jefe.minX()) || (jefe.direccion > 0 && jefe.posX >= jefe.maxX());
    if (alFinal) {
        jefe.stateMachine().changeState(jefe.moverState);
    }
    // The walk's own step, also on the frame the charge ends: the boss stops beyond the end.
    jefe.posX += MonstruoFinal3Component::VEL * jefe.direccion;
}

void Atacando1State::exit(kit::Agent& agent)
{
    // This clip is the wind-up played backwards.
    static_cast<MonstruoFinal3Component&>(agent).ponerAnimacion(MonstruoFinal3Component::ATACAR1_VOLVER);
}

void Atacando1State::onMessage(kit::Agent& /*agent*/, const kit::Message& /*message*/)
{
}

} // namespace game::MonstruoFinal3
