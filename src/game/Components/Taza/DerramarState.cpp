/*
 * Starts the spill clip on entry, then ignores updates and messages, so nothing in this state ever
 * moves the cup out of it.
 */
#include "game/Components/Taza/DerramarState.hpp"

#include "game/Components/Taza/TazaComponent.hpp"

namespace game::Taza {

void DerramarState::enter(kit::Agent& agent)
{
    static_cast<TazaComponent&>(agent).ponerAnimacion(TazaComponent::DERRAMAR);
}

void DerramarState::update(kit::Agent& /*agent*/, double /*dt*/)
{
}

void DerramarState::exit(kit::Agent& /*agent*/)
{
}

void DerramarState::onMessage(kit::Agent& /*agent*/, const kit::Message& /*message*/)
{
}

} // namespace game::Taza
