/*
 * Sets up the second boss on top of the shared boss frame: the constructor registers five clips
 * under the kinds the states ask for, and crearIA later makes the four states and starts the idle
 * one. The states are shared by pointer and hand over to one another through this component's
 * fields, so a field must be filled before a state changes to it.
 */
#include "game/Components/MonstruoFinal2/MonstruoFinal2Component.hpp"

#include "game/Assets.hpp"
#include "game/Components/MonstruoFinal2/Atacando1State.hpp"
#include "game/Components/MonstruoFinal2/Atacando2State.hpp"
#include "game/Components/MonstruoFinal2/MoverState.hpp"
#include "game/Components/MonstruoFinal2/QuietoState.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "platform/display/MovieClip.hpp"

namespace game {

namespace {

const MonstruoFinalComponent::Datos& datos()
{
    static const MonstruoFinalComponent::Datos d{
        400, 40, 80, 2, MonstruoFinal2Component::QUIETO, MonstruoFinal2Component::MORIR};
    return d;
}

std::vector<std::shared_ptr<platform::Texture>> frames(const char* prefix)
{
    return Assets::getTextures("Monstruo_Final_2_Sheet_BMP", "Monstruo_Final_2_Sheet_XML", prefix);
}

} // namespace

MonstruoFinal2Component::MonstruoFinal2Component(int x, int y, int minX_, int maxX_, JuegoScene& juego,
                                                 int SPAWN_CAMERA_Y)
    : MonstruoFinalComponent(juego, datos(), x, y + SPAWN_CAMERA_Y), _minX(minX_), _maxX(maxX_)
{
    // The two attack clips and the death clip do not loop, so they can complete; the summon state
    // waits for exactly that.
    _quieto = crearClip(QUIETO, frames("reposo"), 15.0, true);
    _mover = crearClip(MOVER, frames("andar"), 15.0, true);
    _atacar1 = crearClip(ATACAR1, frames("atacar_a"), 15.0, false);
    _atacar2 = crearClip(ATACAR2, frames("atacar_b"), 12.0, false);
    _morir = crearClip(MORIR, frames("morir"), 12.0, false);
}

MonstruoFinal2Component::~MonstruoFinal2Component() = default;

void MonstruoFinal2Component::mirarProta()
{
    const auto& prota = _juego.prota;
    // Without a hero on display the boss keeps his present facing.
    if (!prota || !prota->_container) {
        return;
    }
    setFacing(prota->_container->x() < _container->x() ? 1.0 : -1.0);
}

void MonstruoFinal2Component::crearIA()
{
    quietoState = std::make_shared<MonstruoFinal2::QuietoState>();
    moverState = std::make_shared<MonstruoFinal2::MoverState>();
    atacar1State = std::make_shared<MonstruoFinal2::Atacando1State>();
    atacar2State = std::make_shared<MonstruoFinal2::Atacando2State>();
    // Last, because idle can leave for any of the other three states and they come back through
    // quietoState.
    stateMachine().changeState(quietoState);
}

} // namespace game
