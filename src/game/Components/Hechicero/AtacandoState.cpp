/*
 * Casts one spell on entry, then only waits for the attack clip to end.
 */
#include "game/Components/Hechicero/AtacandoState.hpp"

#include "game/Components/Hechicero/MonstruoHechicero.hpp"
#include "platform/display/MovieClip.hpp"

namespace game::Hechicero {

void AtacandoState::enter(kit::Agent& agent)
{
    auto& m = static_cast<MonstruoHechicero&>(agent);
    m.ponerAnimacion(MonstruoComponent::ATACAR);
    // Must precede the cast: lanzarHechizo takes the ball's side from the scale sign set here.
    m.mirarAlProta();
    m.lanzarHechizo();
}

void AtacandoState::update(kit::Agent& agent, double /*dt*/)
{
    auto& m = static_cast<MonstruoHechicero&>(agent);
    if (m._atacar->isComplete()) {
        m.stateMachine().changeState(m.moviendoState);
    }
}

void AtacandoState::exit(kit::Agent& /*agent*/)
{
}

void AtacandoState::onMessage(kit::Agent& /*agent*/, const kit::Message& /*message*/)
{
}

} // namespace game::Hechicero
