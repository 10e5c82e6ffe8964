/*
 * Turns the bat back into a vampire: enter starts both the clip and the settling, and update waits
 * for the clip alone before the poof and the walk.
 */
#include "game/Components/Vampiro/Transformacion2State.hpp"

#include "game/Components/Vampiro/VampiroComponent.hpp"
#include "platform/display/MovieClip.hpp"

namespace game::Vampiro {

void Transformacion2State::enter(kit::Agent& agent)
{
    auto& m = static_cast<VampiroComponent&>(agent);
    m.ponerAnimacion(VampiroComponent::TRANSFORMACION_2);
    // The tween writes posY by itself from here on, so update has no movement to do.
    m.asentarse();
}

void Transformacion2State::update(kit::Agent& agent, double /*dt*/)
{
    auto& m = static_cast<VampiroComponent&>(agent);
    if (m._transformacion_2_vampiro->isComplete()) {
        m.ponerPlof();
        m.stateMachine().changeState(m.moviendoVampiroState);
    }
}

void Transformacion2State::exit(kit::Agent& /*agent*/)
{
}

void Transformacion2State::onMessage(kit::Agent& /*agent*/, const kit::Message& /*message*/)
{
}

} // namespace game::Vampiro
