/*
 * Fades a caster out, moves it while unseen and fades it back in, all driven by one value kept in
 * the caster.
 */
#include "game/Components/Hechicero/TeletrasportandoseState.hpp"

#include "game/Components/Hechicero/MonstruoHechicero.hpp"
#include "kit/BFTiles/BFSprite.hpp"

namespace game::Hechicero {

void TeletrasportandoseState::enter(kit::Agent& agent)
{
    auto& m = static_cast<MonstruoHechicero&>(agent);
    m.desapareciendo = true;
    // Starting above 1 keeps the caster fully opaque for about 20 updates before the fade shows.
    m.currentAlpha = MonstruoHechicero::ALFA_INICIAL;
}

void TeletrasportandoseState::update(kit::Agent& agent, double /*dt*/)
{
    auto& m = static_cast<MonstruoHechicero&>(agent);
    if (m.desapareciendo) {
        m.currentAlpha -= MonstruoHechicero::PASO_DESAPARECER;
        // The value passes 0 about halfway through some 80 updates, so the caster has been
        // invisible for about 40 when it jumps.
        if (m.currentAlpha <= MonstruoHechicero::ALFA_SALTO) {
            m.desapareciendo = false;
            m.saltar();
        }
    } else {
        m.mirarAlProta();
        m.currentAlpha += MonstruoHechicero::PASO_APARECER;
        if (m.currentAlpha >= m.alfaAparecido()) {
            m.stateMachine().changeState(m.atacandoState);
        }
    }
    // Also runs in the frame that starts the attack, so the container is left at the final fade
    // value.
    m._container->setAlpha(m.currentAlpha);
}

void TeletrasportandoseState::exit(kit::Agent& /*agent*/)
{
}

void TeletrasportandoseState::onMessage(kit::Agent& /*agent*/, const kit::Message& /*message*/)
{
}

} // namespace game::Hechicero
