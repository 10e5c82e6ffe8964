// The play scene's support of the bosses and casters: their projectiles, the minions they throw and
// the boss health bar. Each operation makes objects of the monster classes, so each is filled in
// with the class it makes; until then it makes nothing. What each one does, in its order:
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
#include "game/scenes/JuegoScene.hpp"

namespace game {

void JuegoScene::addBolaEnemigo1(int /*x*/, int /*y*/)
{
}

void JuegoScene::addRayo(int /*x*/, int /*y*/, MonstruoFinal2Component& /*boss*/)
{
}

void JuegoScene::addBolaHechizo(int /*x*/, int /*y*/)
{
}

void JuegoScene::sacarEnemigoMonstruo1(int /*x*/, int /*y*/, MonstruoFinal1Component& /*boss*/)
{
}

void JuegoScene::sacarEnemigoMonstruo2(int /*x*/, int /*y*/, MonstruoFinal2Component& /*boss*/)
{
}

void JuegoScene::sacarEnemigoMonstruo3(int /*x*/, int /*y*/, MonstruoFinal3Component& /*boss*/)
{
}

void JuegoScene::mostrarBarraMonstruo(int /*n*/)
{
}

void JuegoScene::quitarBarraMonstruo(bool olvidar)
{
    if (olvidar) {
        barraMonstruo.reset();
    }
}

} // namespace game
