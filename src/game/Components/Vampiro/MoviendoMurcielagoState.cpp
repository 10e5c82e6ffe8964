/*
 * Flies the bat frame by frame and hands control to one of two states: the change back on foot
 * when nextTransformacion runs out, or the attack on a hit. The countdown lives in the component,
 * so it carries on where it was after an attack.
 */
#include "game/Components/Vampiro/MoviendoMurcielagoState.hpp"

#include "game/Components/Vampiro/VampiroComponent.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "kit/bfIA/messages/Message.hpp"
#include "kit/utils/Random/BRandom.hpp"
#include "platform/particles/ParticleEmitter.hpp"

namespace game::Vampiro {

void MoviendoMurcielagoState::enter(kit::Agent& agent)
{
    auto& m = static_cast<VampiroComponent&>(agent);
    m.ponerAnimacion(VampiroComponent::MOVER_MURCIELAGO);
    m.vuelo.empezar(m.posX, m.posY, m.caja());
}

void MoviendoMurcielagoState::update(kit::Agent& agent, double /*dt*/)
{
    auto& m = static_cast<VampiroComponent&>(agent);
    m.vuelo.volar(m.posX, m.posY, m.caja(), *m._container, m.mParticleSystem.get());
    m.nextTransformacion -= 1;
    if (m.nextTransformacion <= 0) {
        // Redrawn before leaving, so the next form starts with a full count. A draw of 90 runs out
        // on the 90th update; frames spent attacking do not count, since this update does not run
        // then.
        m.nextTransformacion =
            kit::BRandom::getInt(VampiroComponent::MIN_TRANSFORMACION, VampiroComponent::MAX_TRANSFORMACION);
        m.stateMachine().changeState(m.transformacion2State);
    }
}

void MoviendoMurcielagoState::exit(kit::Agent& /*agent*/)
{
}

void MoviendoMurcielagoState::onMessage(kit::Agent& agent, const kit::Message& message)
{
    auto& m = static_cast<VampiroComponent&>(agent);
    // A dying bat is refused because the attack's enter would select another clip. A hit during
    // the cool-down is dropped, not kept for later.
    if (message.Msg == "HIT" && m.cntAtacar <= 0 && !m.removing()) {
        m.cntAtacar = VampiroComponent::MAX_CNT_ATACAR;
        m.stateMachine().changeState(m.atacandoMurcielagoState);
    }
}

} // namespace game::Vampiro
