/*
 * Sets up the third boss on the shared boss frame and adds what sets him apart: a two-part charge
 * animation, level changes, and his own touch boxes and layer. The states call ponerAnimacion and
 * girar and read the state pointers and direccion here. The clip on show matters beyond drawing,
 * since it selects the touch box.
 */
#include "game/Components/MonstruoFinal3/MonstruoFinal3Component.hpp"

#include "game/Assets.hpp"
#include "game/Components/MonstruoFinal3/Atacando1State.hpp"
#include "game/Components/MonstruoFinal3/Atacando2State.hpp"
#include "game/Components/MonstruoFinal3/MoverState.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/particles/ParticleEmitter.hpp"
#include "platform/tween/Tweener.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

const MonstruoFinalComponent::Datos& datos()
{
    static const MonstruoFinalComponent::Datos d{
        500, 60, 140, 3, MonstruoFinal3Component::MOVER, MonstruoFinal3Component::MORIR};
    return d;
}

std::vector<std::shared_ptr<platform::Texture>> frames(const char* prefix)
{
    return Assets::getTextures("Monstruo_Final_3_Sheet_BMP", "Monstruo_Final_3_Sheet_XML", prefix);
}

// The charge loop's registry kind: requests go through ATACAR1.
constexpr int ATACAR1_BUCLE = 0;

// The touch boxes, screen pixels: during the charge loop, and otherwise.
constexpr double CARGA_DX = 120.0;
constexpr double CARGA_ALTURA = 80.0;
constexpr double CARGA_DY = 60.0;
constexpr double PASO_DX = 50.0;
constexpr double PASO_ALTURA = 10.0;
constexpr double PASO_DY = 140.0;

} // namespace

MonstruoFinal3Component::MonstruoFinal3Component(int x, int y, int minX_, int maxX_, JuegoScene& juego,
                                                 int SPAWN_CAMERA_Y)
    : MonstruoFinalComponent(juego, datos(), x, y + SPAWN_CAMERA_Y), _centro((minX_ + maxX_) / 2),
      _minX(minX_), _maxX(maxX_)
{
    _mover = crearClip(MOVER, frames("andar"), 15.0, true);
    _atacar1 = crearClip(ATACAR1, frames("ataque_a"), 15.0, false);
    _atacar1Bucle = crearClip(ATACAR1_BUCLE, frames("ataque_bucle"), 15.0, true);
    auto volver = frames("ataque_a");
    // Only this list of frames is turned round; the wind-up clip was built from its own.
    std::reverse(volver.begin(), volver.end());
    _atacar1Volver = crearClip(ATACAR1_VOLVER, std::move(volver), 15.0, false);
    _atacar2 = crearClip(ATACAR2, frames("ataque_c"), 12.0, false);
    _morir = crearClip(MORIR, frames("morir"), 12.0, false);
}

MonstruoFinal3Component::~MonstruoFinal3Component() = default;

void MonstruoFinal3Component::ponerAnimacion(int kind)
{
    if (kind != ATACAR1) {
        MonstruoFinalComponent::ponerAnimacion(kind);
        return;
    }
    const auto& actual = currentAnimation();
    // A charge asks for ATACAR1 every frame. The first request shows the wind-up, later ones leave
    // it alone until it completes, the next shows the loop, and from then on neither branch
    // applies, so nothing restarts.
    if (actual != _atacar1 && actual != _atacar1Bucle) {
        mostrarClip(_atacar1, false);
    } else if (actual != _atacar1Bucle && _atacar1->isComplete()) {
        mostrarClip(_atacar1Bucle, false);
    }
}

void MonstruoFinal3Component::girar(double scale)
{
    setFacing(scale);
    // The emitter may be absent; the container is turned regardless.
    if (mParticleSystem) {
        mParticleSystem->setScaleX(scale);
    }
}

void MonstruoFinal3Component::cambiarNivel()
{
    // Set for the way down too, despite the name.
    moviendoArriba = true;
    // The target is measured from the present posY, so a change must start from rest: 900 goes to
    // 750 and back to 900, but a second call at 825 would aim for 975. The level number flips at
    // the start of the move, not at its end.
    double destino = posY;
    if (posicion == 1) {
        posicion = 2;
        destino -= ALTURA_NIVEL;
    } else {
        posicion = 1;
        destino += ALTURA_NIVEL;
    }
    tweenPosicion(SEGUNDOS_NIVEL, {{"posY", destino}}, platform::Ease::quadOut,
                  [this] { moviendoArriba = false; });
}

void MonstruoFinal3Component::crearIA()
{
    moverState = std::make_shared<MonstruoFinal3::MoverState>();
    atacar1State = std::make_shared<MonstruoFinal3::Atacando1State>();
    atacar2State = std::make_shared<MonstruoFinal3::Atacando2State>();
    // Before the change of state, because the first walk reads this flag.
    empezar = true;
    stateMachine().changeState(moverState);
}

platform::DisplayObjectContainer& MonstruoFinal3Component::capa()
{
    return *_juego.containerJefes;
}

double MonstruoFinal3Component::margenAncho() const
{
    // atacar1State is null until crearIA has run; testing it first keeps a boss without states
    // from counting as charging.
    const bool cargando = atacar1State && stateMachine().currentState() == atacar1State;
    return cargando ? -100.0 : -70.0;
}

void MonstruoFinal3Component::pruebaToque()
{
    const auto& prota = _juego.prota;
    if (!prota || !prota->_container || prota->cntNoMorir != 0) {
        return;
    }
    const double dx = std::abs(_container->x() - prota->_container->x());
    const double hy = prota->_container->y();
    bool toca = false;
    // Chosen by the clip, not the state: during the wind-up the narrow box still holds, although
    // margenAncho already treats him as charging.
    if (currentAnimation() == _atacar1Bucle) {
        // With the boss at y 400 this reaches a hero whose y lies between 260 and 380, both ends
        // excluded.
        toca = dx < CARGA_DX && std::abs(_container->y() - CARGA_ALTURA - hy) < CARGA_DY;
    } else {
        // With the boss at y 400 the hero's y must lie between 250 and 530, both ends excluded.
        toca = dx < PASO_DX && std::abs(_container->y() - PASO_ALTURA - hy) < PASO_DY;
    }
    if (toca) {
        golpearProta();
    }
}

void MonstruoFinal3Component::antesDeMorir()
{
    // A level change tweens this object's posY and would otherwise go on moving him while he dies.
    Global::tweens().killTweensOf(*this);
}

} // namespace game
