/*
 * Walks the second boss to a random point near the other end of his arena. Entering draws the
 * destination and fixes the direction and facing; update then steps until the point is passed and
 * returns to idle.
 */
#include "game/Components/MonstruoFinal2/MoverState.hpp"

#include "game/Components/MonstruoFinal2/MonstruoFinal2Component.hpp"
#include "kit/utils/Random/BRandom.hpp"

namespace game::MonstruoFinal2 {

namespace {

// How far short of the arena's far end a walk may stop, map pixels.
constexpr int MARGEN_DESTINO = 100;

} // namespace

void MoverState::enter(kit::Agent& agent)
{
    auto& jefe = static_cast<MonstruoFinal2Component&>(agent);
    jefe.ponerAnimacion(MonstruoFinal2Component::MOVER);
    const double medio = (jefe.maxX() + jefe.minX()) / 2.0;
    // In an arena from 1000 to 1600 the middle is 1300: a boss at 1300 draws between 1500 and
    // 1600, one at 1301 between 1000 and 1100.
    if (jefe.posX <= medio) {
        jefe.destinoX = kit::BRandom::getInt(jefe.maxX() - MARGEN_DESTINO, jefe.maxX());
    } else {
        jefe.destinoX = kit::BRandom::getInt(jefe.minX(), jefe.minX() + MARGEN_DESTINO);
    }
    // Compared with the drawn point, not the half: in an arena under 200 wide the point can lie on
    // the near side.
    if (jefe.destinoX > jefe.posX) {
        jefe.direccion = 1;
        jefe.setFacing(-1.0);
    } else {
        jefe.direccion = -1;
        jefe.setFacing(1.0);
    }
}

void MoverState::update(kit::Agent& agent, double /*dt*/)
{
    auto& jefe = static_cast<MonstruoFinal2Component&>(agent);
    jefe.posX += MonstruoFinal2Component::VEL * jefe.direccion;
    // Strict, so reaching 1552 ends a walk to 1550, but landing exactly on 1550 takes one more
    // step.
    const bool pasado = jefe.direccion > 0 ? jefe.posX > jefe.destinoX : jefe.posX < jefe.destinoX;
    if (pasado) {
        jefe.stateMachine().changeState(jefe.quietoState);
    }
}

void MoverState::exit(kit::Agent& /*agent*/)
{
}

void MoverState::onMessage(kit::Agent& /*agent*/, const kit::Message& /*message*/)
{
}

} // namespace game::MonstruoFinal2
