/*
 * Connects a flying monster to its VueloCaja: enter restarts the flight from the current position,
 * update lets it move posX and posY in place, and a hit passes control to the attack state.
 */
#include "game/Components/Vuelo/MoviendoState.hpp"

#include "game/Components/Vuelo/MonstruoVolador.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "kit/bfIA/messages/Message.hpp"
#include "platform/particles/ParticleEmitter.hpp"

namespace game::Vuelo {

namespace {

// The cast is unchecked, so this state may only be given to a MonstruoVolador.
MonstruoVolador& volador(kit::Agent& agent)
{
    return static_cast<MonstruoVolador&>(agent);
}

} // namespace

void MoviendoState::enter(kit::Agent& agent)
{
    auto& m = volador(agent);
    m.ponerAnimacion(MonstruoComponent::MOVER);
    m.vuelo.empezar(m.posX, m.posY, m.caja());
}

void MoviendoState::update(kit::Agent& agent, double /*dt*/)
{
    auto& m = volador(agent);
    m.vuelo.volar(m.posX, m.posY, m.caja(), *m._container, m.mParticleSystem.get());
}

void MoviendoState::exit(kit::Agent& /*agent*/)
{
}

void MoviendoState::onMessage(kit::Agent& agent, const kit::Message& message)
{
    auto& m = volador(agent);
    if (message.Msg == "HIT" && m.cntAtacar <= 0 && !m.removing()) {
        // Starts the cool-down, so the test above refuses further hits until the count is back at
        // 0.
        m.cntAtacar = MonstruoComponent::MAX_CNT_ATACAR;
        m.stateMachine().changeState(m.atacandoState);
    }
}

} // namespace game::Vuelo
