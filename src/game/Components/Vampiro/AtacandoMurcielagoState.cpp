/*
 * Drives the bat while it attacks: enter selects the clip and turns the container toward the hero,
 * and update polls that clip until it completes. Control then passes to the flight state, whose
 * enter draws the new heading.
 */
#include "game/Components/Vampiro/AtacandoMurcielagoState.hpp"

#include "game/Components/ProtaComponente.hpp"
#include "game/Components/Vampiro/VampiroComponent.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "platform/display/MovieClip.hpp"

namespace game::Vampiro {

void AtacandoMurcielagoState::enter(kit::Agent& agent)
{
    auto& m = static_cast<VampiroComponent&>(agent);
    m.ponerAnimacion(VampiroComponent::ATACAR_MURCIELAGO);
    const auto& prota = m._juego.prota;
    if (prota && prota->_container) {
        // With the hero at x 100 and the bat at 160 this gives -1; equal x gives 1. Without a hero
        // the old facing stays.
        m._container->setScaleX(prota->_container->x() < m._container->x() ? -1.0 : 1.0);
    }
}

void AtacandoMurcielagoState::update(kit::Agent& agent, double /*dt*/)
{
    auto& m = static_cast<VampiroComponent&>(agent);
    if (m._atacar_murcielago->isComplete()) {
        m.stateMachine().changeState(m.moviendoMurcielagoState);
    }
}

void AtacandoMurcielagoState::exit(kit::Agent& /*agent*/)
{
}

void AtacandoMurcielagoState::onMessage(kit::Agent& /*agent*/, const kit::Message& /*message*/)
{
}

} // namespace game::Vampiro
