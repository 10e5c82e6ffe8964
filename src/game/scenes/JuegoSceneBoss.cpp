// The play scene's support of the bosses and casters: their projectiles, the minions they throw and
// the boss health bar. What each one does, in its order:
//
// addBolaEnemigo1(x, y): play Global::sGrito2; a BolaMonstruoFinal1Component(x, y - S, *this, S);
//   its addToScene(); appended to componentsCollection.
// addRayo(x, y, boss): play Global::sRayo; a RayoMonstruo2(x, y, *this, boss, S); addToScene();
//   appended to componentsCollection.
// addBolaHechizo(x, y): no sound; a BolaHechizo(x, y - S, *this, S); addToScene(); appended to
//   componentsCollection.
// (S is spawnCameraY(), worked out at the call.)
//
// sacarEnemigoMonstruo1/2/3(x, y, boss), one minion out of the boss:
//   1. r = BRandom::getInt(0, 1000); play Global::sGrito2.
//   2. The minion and its drop d (map pixels, downward) by the thrower's table, made with
//      lanzado = true:
//      1: r ≤ 500 RataComponent (x, y - S, x - 600, x, *this, S, true), d 255 at the boss's
//         currentPos 1 and 4, 105 at 2 and 3; else BabosaComponent (same), d 250 / 100; thrown left
//         at currentPos 1, 2 and right at 3, 4; thrown right: minX = x, maxX = x + 550.
//      2: r ≤ 333 HombreLoboComponent (x, y - S, boss.maxX - 600, boss.maxX, *this, S, true), d 70;
//         ≤ 666 DiablilloComponent (x, y - S, *this, S, true), d -40; else BrujaComponent (x, y - S,
//         boss.maxX - 600, boss.maxX, y - 300, y, *this, S, true), d 70; thrown left while the boss's
//         container scaleX > 0, else right; thrown right: minX = boss.maxX - 600, maxX = boss.maxX.
//      3: r ≤ 333 MomiaComponent, ≤ 666 FrankesteinComponent (x, y - S, boss.maxX - 600, boss.maxX,
//         *this, S, true), d 60 at the boss's posicion 1, 210 at 2; else VampiroComponent (x, y - S,
//         boss.maxX - 600, boss.maxX, y - 300, y, *this, S, true), d 70 / 220; sides and range as 2.
//   3. addToScene(); posX = x and the container's x = x; the container's scale (0, 0); appended to
//      lanzadosComponentCollection.
//   4. A 0.5 s tween of the minion (default easing): posX to x - e (left) or x + e (right), e =
//      BRandom::getReal(50, 150) drawn now; posY to posY + d; scaleX to -1 (left) or 1 (right);
//      scaleY to 1.
//   5. Its completion does nothing for a minion that has left the scene meanwhile (guard it with
//      the minion's liveness). Otherwise: thrown right, first minX and maxX; then activar(); then,
//      but for the witch and the vampire, direccion = -1 (left) or 1 (right); then the container's
//      scaleX = -1 or 1; for the vampire, finally initPosY += d.
//
// mostrarBarraMonstruo(n): barraMonstruo = a BarraMonstruoComponent(*this, n); its addToScene().
// quitarBarraMonstruo(olvidar): the bar's removeFromScene(), and with olvidar barraMonstruo = none.
#include "game/Components/Babosa/BabosaComponent.hpp"
#include "game/Components/BarraMonstruo/BarraMonstruoComponent.hpp"
#include "game/Components/BolaHechizo/BolaHechizo.hpp"
#include "game/Components/Bruja/BrujaComponent.hpp"
#include "game/Components/Diablillo/DiablilloComponent.hpp"
#include "game/Components/Frankestein/FrankesteinComponent.hpp"
#include "game/Components/HombreLobo/HombreLoboComponent.hpp"
#include "game/Components/Momia/MomiaComponent.hpp"
#include "game/Components/MonstruoFinal1/BolaMonstruoFinal1Component.hpp"
#include "game/Components/MonstruoFinal1/MonstruoFinal1Component.hpp"
#include "game/Components/MonstruoFinal2/MonstruoFinal2Component.hpp"
#include "game/Components/MonstruoFinal2/RayoMonstruo2.hpp"
#include "game/Components/MonstruoFinal3/MonstruoFinal3Component.hpp"
#include "game/Components/Rata/RataComponent.hpp"
#include "game/Components/Vampiro/VampiroComponent.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "kit/utils/Audio/BAudioManager.hpp"
#include "kit/utils/Random/BRandom.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/tween/Tweener.hpp"

#include <functional>
#include <memory>

namespace game {

namespace {

// Seconds of a throw, and the range of its horizontal reach (map pixels).
constexpr double SEGUNDOS_LANZAR = 0.5;
constexpr double ALCANCE_MIN = 50.0;
constexpr double ALCANCE_MAX = 150.0;

void sonar(const std::shared_ptr<kit::BSound>& effect)
{
    if (effect) {
        kit::BAudioManager::playSound(effect);
    }
}

// Steps 3 to 5 of a throw for a minion made with lanzado = true: shown at scale 0 on the throw
// point, into the thrown list, and carried by a 0.5 s tween to its landing, d pixels lower and 50
// to 150 pixels to the side; there it takes the range [minX, maxX] when thrown right, wakes, and
// faces (and, with conDireccion, walks) the way it was thrown. despues runs last.
template <class M>
void lanzar(JuegoScene& scene, const std::shared_ptr<M>& minion, int x, bool izquierda, int d, int minX,
            int maxX, bool conDireccion, std::function<void(M&)> despues = {})
{
    minion->addToScene();
    minion->posX = x;
    minion->_container->setX(x);
    minion->_container->setScaleX(0.0);
    minion->_container->setScaleY(0.0);
    scene.lanzadosComponentCollection.push_back(minion);

    const double e = kit::BRandom::getReal(ALCANCE_MIN, ALCANCE_MAX);
    const double lado = izquierda ? -1.0 : 1.0;
    platform::TweenOptions options;
    options.onComplete = [weak = std::weak_ptr<M>(minion), izquierda, lado, minX, maxX, conDireccion,
                          despues = std::move(despues)] {
        const auto m = weak.lock();
        if (!m || m->removed()) {
            return;
        }
        if (!izquierda) {
            m->setMinX(minX);
            m->setMaxX(maxX);
        }
        m->activar();
        if (conDireccion) {
            m->direccion = lado;
        }
        m->_container->setScaleX(lado);
        if (despues) {
            despues(*m);
        }
    };
    Global::tweens().to(
        minion, SEGUNDOS_LANZAR,
        {{"posX", x + lado * e}, {"posY", minion->posY + d}, {"scaleX", lado}, {"scaleY", 1.0}},
        std::move(options));
}

} // namespace

void JuegoScene::addBolaEnemigo1(int x, int y)
{
    sonar(Global::sGrito2);
    const int S = spawnCameraY();
    auto bola = std::make_shared<BolaMonstruoFinal1Component>(x, y - S, *this, S);
    bola->addToScene();
    componentsCollection.push_back(bola);
}

void JuegoScene::addRayo(int x, int y, MonstruoFinal2Component& boss)
{
    sonar(Global::sRayo);
    auto rayo = std::make_shared<RayoMonstruo2>(x, y, *this, boss, spawnCameraY());
    rayo->addToScene();
    componentsCollection.push_back(rayo);
}

void JuegoScene::addBolaHechizo(int x, int y)
{
    const int S = spawnCameraY();
    auto bola = std::make_shared<BolaHechizo>(x, y - S, *this, S);
    bola->addToScene();
    componentsCollection.push_back(bola);
}

void JuegoScene::sacarEnemigoMonstruo1(int x, int y, MonstruoFinal1Component& boss)
{
    const int r = kit::BRandom::getInt(0, 1000);
    sonar(Global::sGrito2);
    const int S = spawnCameraY();
    const bool izquierda = boss.currentPos == 1 || boss.currentPos == 2;
    const bool alto = boss.currentPos == 1 || boss.currentPos == 4;
    if (r <= 500) {
        auto rata = std::make_shared<RataComponent>(x, y - S, x - 600, x, *this, S, true);
        lanzar(*this, rata, x, izquierda, alto ? 255 : 105, x, x + 550, true);
    } else {
        auto babosa = std::make_shared<BabosaComponent>(x, y - S, x - 600, x, *this, S, true);
        lanzar(*this, babosa, x, izquierda, alto ? 250 : 100, x, x + 550, true);
    }
}

void JuegoScene::sacarEnemigoMonstruo2(int x, int y, MonstruoFinal2Component& boss)
{
    const int r = kit::BRandom::getInt(0, 1000);
    sonar(Global::sGrito2);
    const int S = spawnCameraY();
    const bool izquierda = boss._container->scaleX() > 0.0;
    const int minX = boss.maxX() - 600;
    const int maxX = boss.maxX();
    if (r <= 333) {
        auto lobo = std::make_shared<HombreLoboComponent>(x, y - S, minX, maxX, *this, S, true);
        lanzar(*this, lobo, x, izquierda, 70, minX, maxX, true);
    } else if (r <= 666) {
        // Thrown upward: the imp hovers.
        auto diablillo = std::make_shared<DiablilloComponent>(x, y - S, *this, S, true);
        lanzar(*this, diablillo, x, izquierda, -40, minX, maxX, true);
    } else {
        auto bruja = std::make_shared<BrujaComponent>(x, y - S, minX, maxX, y - 300, y, *this, S, true);
        lanzar(*this, bruja, x, izquierda, 70, minX, maxX, false);
    }
}

void JuegoScene::sacarEnemigoMonstruo3(int x, int y, MonstruoFinal3Component& boss)
{
    const int r = kit::BRandom::getInt(0, 1000);
    sonar(Global::sGrito2);
    const int S = spawnCameraY();
    const bool izquierda = boss._container->scaleX() > 0.0;
    const bool arriba = boss.posicion == 2;
    const int minX = boss.maxX() - 600;
    const int maxX = boss.maxX();
    if (r <= 333) {
        auto momia = std::make_shared<MomiaComponent>(x, y - S, minX, maxX, *this, S, true);
        lanzar(*this, momia, x, izquierda, arriba ? 210 : 60, minX, maxX, true);
    } else if (r <= 666) {
        auto franki = std::make_shared<FrankesteinComponent>(x, y - S, minX, maxX, *this, S, true);
        lanzar(*this, franki, x, izquierda, arriba ? 210 : 60, minX, maxX, true);
    } else {
        const int d = arriba ? 220 : 70;
        auto vampiro = std::make_shared<VampiroComponent>(x, y - S, minX, maxX, y - 300, y, *this, S, true);
        // The floor it settles back to after the bat lies where it landed.
        lanzar<VampiroComponent>(*this, vampiro, x, izquierda, d, minX, maxX, false,
                                 [d](VampiroComponent& v) { v.initPosY += d; });
    }
}

void JuegoScene::mostrarBarraMonstruo(int n)
{
    barraMonstruo = std::make_shared<BarraMonstruoComponent>(*this, n);
    barraMonstruo->addToScene();
}

void JuegoScene::quitarBarraMonstruo(bool olvidar)
{
    if (barraMonstruo) {
        barraMonstruo->removeFromScene();
    }
    if (olvidar) {
        barraMonstruo.reset();
    }
}

} // namespace game
