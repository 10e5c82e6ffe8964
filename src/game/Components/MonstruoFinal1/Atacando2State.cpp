/*
 * Carries one throw through two clips played in turn, with atacando2_1 telling the halves apart.
 * The idle state has already counted the minion in cntLanzados before control arrives here; the
 * scene is asked for it once, at the joint between the clips.
 */
#include "game/Components/MonstruoFinal1/Atacando2State.hpp"

#include "game/Components/MonstruoFinal1/MonstruoFinal1Component.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "platform/display/MovieClip.hpp"

namespace game::MonstruoFinal1 {

namespace {

// How far beside the ship's centre the minion leaves, map pixels.
constexpr double LANZAR_DX = 20.0;

} // namespace

void Atacando2State::enter(kit::Agent& agent)
{
    auto& jefe = static_cast<MonstruoFinal1Component&>(agent);
    jefe.ponerAnimacion(MonstruoFinal1Component::ATACAR2_1);
    jefe.atacando2_1 = true;
}

void Atacando2State::update(kit::Agent& agent, double /*dt*/)
{
    auto& jefe = static_cast<MonstruoFinal1Component&>(agent);
    // The flag is needed beside each completion test: on a second throw _atacar2_2 may still be
    // complete from the last one and would end the attack during the first half.
    if (jefe._atacar2_1->isComplete() && jefe.atacando2_1) {
        const bool izquierda = jefe.currentPos == 1 || jefe.currentPos == 2;
        const double x = jefe.posX + (izquierda ? -LANZAR_DX : LANZAR_DX);
        jefe._juego.sacarEnemigoMonstruo1(static_cast<int>(x), static_cast<int>(jefe.posY), jefe);
        jefe.ponerAnimacion(MonstruoFinal1Component::ATACAR2_2);
        jefe.atacando2_1 = false;
    } else if (jefe._atacar2_2->isComplete() && !jefe.atacando2_1) {
        jefe.stateMachine().changeState(jefe.quietoState);
    }
}

void Atacando2State::exit(kit::Agent& /*agent*/)
{
}

void Atacando2State::onMessage(kit::Agent& /*agent*/, const kit::Message& /*message*/)
{
}

} // namespace game::MonstruoFinal1
