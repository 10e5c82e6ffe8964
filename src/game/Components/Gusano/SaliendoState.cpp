/*
 * Grows the worm from nothing to full size, then starts its normal movement.
 */
#include "game/Components/Gusano/SaliendoState.hpp"

#include "game/Components/Monstruo/MonstruoComponent.hpp"
#include "kit/BFTiles/BFSprite.hpp"

namespace game::Gusano {

void SaliendoState::enter(kit::Agent& agent)
{
    // Only members of MonstruoComponent are used, so the cast goes no further than that class; it
    // is unchecked.
    auto& m = static_cast<MonstruoComponent&>(agent);
    m.ponerAnimacion(MonstruoComponent::MOVER);
    m._container->setScaleX(0.0);
    m._container->setScaleY(0.0);
}

void SaliendoState::update(kit::Agent& agent, double /*dt*/)
{
    auto& m = static_cast<MonstruoComponent&>(agent);
    auto& container = *m._container;
    container.setScaleX(container.scaleX() + CRECIMIENTO);
    container.setScaleY(container.scaleY() + CRECIMIENTO);
    // Repeated sums of 0.05 may miss 1 by a rounding error, hence the >= test and the exact 1.0
    // set on both axes.
    if (container.scaleX() >= 1.0) {
        container.setScaleX(1.0);
        container.setScaleY(1.0);
        m.stateMachine().changeState(m.moviendoState);
    }
}

void SaliendoState::exit(kit::Agent& /*agent*/)
{
}

void SaliendoState::onMessage(kit::Agent& /*agent*/, const kit::Message& /*message*/)
{
}

} // namespace game::Gusano
