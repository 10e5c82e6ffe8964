/*
 * Shows the attack clip and hands the monster back to its moving state when the clip ends. The
 * state object holds no data of its own; all it reads and changes belongs to the monster.
 */
#include "game/Components/Monstruo/AtacandoState.hpp"

#include "game/Components/Monstruo/MonstruoComponent.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "platform/display/MovieClip.hpp"

namespace game::Monstruo {

void AtacandoState::enter(kit::Agent& agent)
{
    auto& m = static_cast<MonstruoComponent&>(agent);
    m.ponerAnimacion(MonstruoComponent::ATACAR);
    const auto& prota = m._juego.prota;
    if (m.giraAlAtacar() && prota && prota->_container) {
        m._container->setScaleX(prota->_container->x() < m._container->x() ? -1.0 : 1.0);
    }
}

void AtacandoState::update(kit::Agent& agent, double /*dt*/)
{
    auto& m = static_cast<MonstruoComponent&>(agent);
    // This relies on the attack clip being made without looping, since its completion is the only
    // way out here.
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

} // namespace game::Monstruo
