/*
 * Holds the vampire in its change to a bat until the clip completes, then shows the poof and
 * starts the flight. The component compares its current state with this object to block the beam
 * and to choose the death clip.
 */
#include "game/Components/Vampiro/Transformacion1State.hpp"

#include "game/Components/Vampiro/VampiroComponent.hpp"
#include "platform/display/MovieClip.hpp"

namespace game::Vampiro {

void Transformacion1State::enter(kit::Agent& agent)
{
    static_cast<VampiroComponent&>(agent).ponerAnimacion(VampiroComponent::TRANSFORMACION_1);
}

void Transformacion1State::update(kit::Agent& agent, double /*dt*/)
{
    auto& m = static_cast<VampiroComponent&>(agent);
    if (m._transformacion_1_vampiro->isComplete()) {
        // Placed before the flight state takes over, so the poof marks the spot where the change
        // ended.
        m.ponerPlof();
        m.stateMachine().changeState(m.moviendoMurcielagoState);
    }
}

void Transformacion1State::exit(kit::Agent& /*agent*/)
{
}

void Transformacion1State::onMessage(kit::Agent& /*agent*/, const kit::Message& /*message*/)
{
}

} // namespace game::Vampiro
