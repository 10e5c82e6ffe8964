/*
 * Sets up a caster's three states and gives them the steps they share. Facing is kept as the sign
 * of the container's horizontal scale, which mirarAlProta writes and lanzarHechizo reads.
 */
#include "game/Components/Hechicero/MonstruoHechicero.hpp"

#include "game/Components/Hechicero/AtacandoState.hpp"
#include "game/Components/Hechicero/MoviendoState.hpp"
#include "game/Components/Hechicero/TeletrasportandoseState.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/BFTiles/BFSprite.hpp"

namespace game {

void MonstruoHechicero::crearIA()
{
    moviendoState = std::make_shared<Hechicero::MoviendoState>();
    teletransporteState = std::make_shared<Hechicero::TeletrasportandoseState>();
    atacandoState = std::make_shared<Hechicero::AtacandoState>();
    stateMachine().changeState(moviendoState);
}

bool MonstruoHechicero::puedeGolpear() const
{
    // Goes by state, while hit() goes by opacity: early in the fade-out the caster is still
    // opaque, so the beam can hit it though its touch does no harm.
    return stateMachine().currentState() != teletransporteState;
}

void MonstruoHechicero::hit()
{
    if (_container->alpha() < ALFA_INMUNE) {
        return;
    }
    MonstruoComponent::hit();
}

void MonstruoHechicero::mirarAlProta()
{
    const auto& prota = _juego.prota;
    if (prota && prota->_container) {
        _container->setScaleX(prota->_container->x() < _container->x() ? -1.0 : 1.0);
    }
}

void MonstruoHechicero::lanzarHechizo()
{
    // A caster at 300, 200 facing left casts from 280, 180. The casts to int drop the fraction.
    const double lado = _container->scaleX() > 0.0 ? DESPLAZAMIENTO_BOLA : -DESPLAZAMIENTO_BOLA;
    _juego.addBolaHechizo(static_cast<int>(posX + lado), static_cast<int>(posY - DESPLAZAMIENTO_BOLA));
}

} // namespace game
