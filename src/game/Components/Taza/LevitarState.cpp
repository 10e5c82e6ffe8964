/*
 * Shows the floating clip on entry and waits for a message whose text is exactly HIT, which
 * switches the cup's state machine to its derramarState. Other messages and all updates change
 * nothing.
 */
#include "game/Components/Taza/LevitarState.hpp"

#include "game/Components/Taza/TazaComponent.hpp"
#include "kit/bfIA/messages/Message.hpp"

namespace game::Taza {

void LevitarState::enter(kit::Agent& agent)
{
    static_cast<TazaComponent&>(agent).ponerAnimacion(TazaComponent::LEVITAR);
}

void LevitarState::update(kit::Agent& /*agent*/, double /*dt*/)
{
}

void LevitarState::exit(kit::Agent& /*agent*/)
{
}

void LevitarState::onMessage(kit::Agent& agent, const kit::Message& message)
{
    if (message.Msg == "HIT") {
        auto& taza = static_cast<TazaComponent&>(agent);
        taza.stateMachine().changeState(taza.derramarState);
    }
}

} // namespace game::Taza
