/*
 * Keeps the gargoyle a statue until the hero is near, plays the emerge clip once and hands over to
 * the flight. The state object holds no data: the flag and the drawn distance live in the
 * gargoyle.
 */
#include "game/Components/Gargola/PiedraState.hpp"

#include "game/Components/Gargola/GargolaComponent.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "kit/utils/Random/BRandom.hpp"
#include "platform/display/MovieClip.hpp"

namespace game::Gargola {

void PiedraState::enter(kit::Agent& agent)
{
    auto& m = static_cast<GargolaComponent&>(agent);
    m.ponerAnimacion(GargolaComponent::SALIR);
    m._piedra->stop();
    m.salirPiedra = false;
    m.distanciaSalirPiedra = kit::BRandom::getInt(GargolaComponent::MIN_DISTANCIA_SALIR_PIEDRA,
                                                  GargolaComponent::MAX_DISTANCIA_SALIR_PIEDRA);
}

void PiedraState::update(kit::Agent& agent, double /*dt*/)
{
    auto& m = static_cast<GargolaComponent&>(agent);
    if (!m.salirPiedra) {
        const auto& prota = m._juego.prota;
        // With a distance of 250 and the gargoyle at screen x 700, a hero at 450 gives 250 and it
        // waits; at 451 it gives 249 and it wakes. With no hero it keeps waiting.
        if (prota && m._container->x() - prota->x() < m.distanciaSalirPiedra) {
            m.salirPiedra = true;
            m._piedra->stop();
            m._piedra->play();
        }
    } else if (m._piedra->isComplete()) {
        // Reached one update after the wake at the earliest, as the flag chooses the branch before
        // it is changed.
        m.stateMachine().changeState(m.moviendoState);
    }
}

void PiedraState::exit(kit::Agent& /*agent*/)
{
}

void PiedraState::onMessage(kit::Agent& /*agent*/, const kit::Message& /*message*/)
{
}

} // namespace game::Gargola
