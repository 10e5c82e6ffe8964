/*
 * Drives the walk of any MonstruoComponent: entering shows the walk clip and lets the kind choose
 * a direction, each update delegates to mover, and messages either start an attack or turn the
 * monster. The state keeps no data of its own; everything it changes lives in the agent.
 */
#include "game/Components/Monstruo/MoviendoState.hpp"

#include "game/Components/Monstruo/MonstruoComponent.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "kit/bfIA/messages/Message.hpp"

namespace game::Monstruo {

namespace {

// The cast is unchecked, so this state may only be given to agents that are MonstruoComponent.
MonstruoComponent& monstruo(kit::Agent& agent)
{
    return static_cast<MonstruoComponent&>(agent);
}

void girar(MonstruoComponent& m, double direccion)
{
    if (m.direccion != direccion) {
        m.direccion = direccion;
        m._container->setScaleX(direccion);
    }
}

} // namespace

void MoviendoState::enter(kit::Agent& agent)
{
    auto& m = monstruo(agent);
    m.ponerAnimacion(MonstruoComponent::MOVER);
    m.entrarMoviendo();
}

void MoviendoState::update(kit::Agent& agent, double /*dt*/)
{
    monstruo(agent).mover();
}

void MoviendoState::exit(kit::Agent& /*agent*/)
{
}

void MoviendoState::onMessage(kit::Agent& agent, const kit::Message& message)
{
    auto& m = monstruo(agent);
    if (message.Msg == "HIT") {
        // A touch during the cool-down is dropped, not queued.
        if (m.cntAtacar <= 0 && !m.removing()) {
            m.cntAtacar = MonstruoComponent::MAX_CNT_ATACAR;
            m.stateMachine().changeState(m.atacandoState);
        }
    } else if (!m.obedeceGiros()) {
        return;
    } else if (message.Msg == "CERCA_IZQUIERDA") {
        girar(m, -1.0);
    } else if (message.Msg == "CERCA_DERECHA") {
        girar(m, 1.0);
    }
}

} // namespace game::Monstruo
