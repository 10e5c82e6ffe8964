/*
 * Sets up a flat stage for boss tests and steers the fight by writing counters of the scene, hero
 * and boss, choosing the random seed and then running frames. scene and prota are null until SetUp
 * has run.
 */
#include "game/support/BossArena.hpp"

#include "game/Components/Component.hpp"
#include "game/Components/MonstruoFinal/MonstruoFinalComponent.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/support/MiniStage.hpp"
#include "kit/utils/Random/BRandom.hpp"
#include "platform/display/Sprite.hpp"

#include <stdexcept>
#include <string>
#include <vector>

namespace game::test {

void BossArena::SetUp()
{
    std::vector<std::string> rows(16);
    // Row 15 of 32-pixel tiles has its top at y 480, just under the hero's start at 475; the 40
    // frames below let him settle.
    rows[15] = std::string(60, '=');
    scene = buildMiniStage(*this, rows, 300, 475);
    prota = scene->prota;
    step(40);
}

void BossArena::addDormant(const std::shared_ptr<Component>& component)
{
    scene->inactiveComponentsCollection.push_back(component);
}

double BossArena::heroX() const
{
    return prota->_container->x();
}

double BossArena::heroY() const
{
    return prota->_container->y();
}

double BossArena::mapX(double screenX) const
{
    return screenX + scene->cameraX();
}

double BossArena::mapY(double screenY) const
{
    return screenY + scene->cameraY();
}

void BossArena::reachEnd()
{
    scene->llegadoFinal = true;
    step();
}

void BossArena::fight(const MonstruoFinalComponent& boss)
{
    reachEnd();
    // 200 frames are about 3.3 seconds, enough for the 2-second fade-in. The limit ends the wait
    // without an error if no state is entered.
    for (int i = 0; i < 200 && !boss.stateMachine().currentState(); ++i) {
        step();
    }
}

void BossArena::inBeam(int frames)
{
    prota->disparar();
    step(frames);
    prota->stopDisparar();
}

void BossArena::healHero()
{
    prota->vidas = 5;
    prota->cntNoMorir = 0;
}

void BossArena::seedFor(const std::function<bool()>& wanted)
{
    for (std::uint64_t seed = 1; seed < 100000; ++seed) {
        kit::BRandom::seed(seed);
        if (wanted()) {
            // The trial used up draws, so the same seed is set again to rewind the sequence.
            kit::BRandom::seed(seed);
            return;
        }
    }
    throw std::logic_error("no seed gives the wanted draws");
}

void BossArena::seedDraw(int desde, int hasta)
{
    seedFor([desde, hasta] {
        const int r = kit::BRandom::getInt(0, 1000);
        return r >= desde && r <= hasta;
    });
}

void BossArena::decideNext(MonstruoFinalComponent& boss, int lanzados, int desde, int hasta)
{
    scene->cntLanzados = lanzados;
    boss.cnt_next_ataque = 1;
    // Seeded right before the frame, so no other draw comes between.
    seedDraw(desde, hasta);
    step();
}

int BossArena::lanzadosFuera() const
{
    return scene->cntLanzados;
}

} // namespace game::test
