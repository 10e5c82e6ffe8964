/*
 * Lets a caster drift for a fixed number of frames, then sends it into the teleport.
 */
#include "game/Components/Hechicero/MoviendoState.hpp"

#include "game/Components/Hechicero/MonstruoHechicero.hpp"

namespace game::Hechicero {

void MoviendoState::enter(kit::Agent& agent)
{
    auto& m = static_cast<MonstruoHechicero&>(agent);
    m.ponerAnimacion(MonstruoComponent::MOVER);
    // The count lives in the caster and still holds 30 from the last round; without the reset the
    // next stay would end after one update.
    m.tiempoMoviendose = 0;
    m.mirarAlProta();
}

void MoviendoState::update(kit::Agent& agent, double /*dt*/)
{
    auto& m = static_cast<MonstruoHechicero&>(agent);
    m.derivar();
    m.tiempoMoviendose += 1;
    if (m.tiempoMoviendose >= MonstruoHechicero::MAX_TIEMPO_MOVIENDOSE) {
        m.stateMachine().changeState(m.teletransporteState);
    }
}

void MoviendoState::exit(kit::Agent& /*agent*/)
{
}

void MoviendoState::onMessage(kit::Agent& /*agent*/, const kit::Message& /*message*/)
{
}

} // namespace game::Hechicero
