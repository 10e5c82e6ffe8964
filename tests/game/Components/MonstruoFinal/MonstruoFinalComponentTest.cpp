/*
 * Runs the behaviour shared by the three bosses through a whole scene: the wait for the end of the
 * scroll, the fade-in, the wear under the beam, the death and the clean-up after a retry. Each
 * test is repeated with the boss's number as its parameter, which selects the class to build and
 * the row of expected values. A boss starts dormant, reachEnd brings on its fade-in, and fight
 * takes it on until it has its states. The death is followed by two waits of about two seconds,
 * one before the boss is removed and one before the stage ends. A second suite checks the touch
 * box of the first two bosses.
 */
#include "game/Components/MonstruoFinal/MonstruoFinalComponent.hpp"

#include "doubles/sound/ManualSound.hpp"
#include "doubles/sound/ManualSoundChannel.hpp"
#include "doubles/sound/ManualSoundSystem.hpp"
#include "game/Components/BarraMonstruo/BarraMonstruoComponent.hpp"
#include "game/Components/MonedaComponent.hpp"
#include "game/Components/MonstruoFinal1/MonstruoFinal1Component.hpp"
#include "game/Components/MonstruoFinal2/MonstruoFinal2Component.hpp"
#include "game/Components/MonstruoFinal3/MonstruoFinal3Component.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/Components/Rata/RataComponent.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/support/BossArena.hpp"
#include "kit/BFPhysics/BFBody.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "kit/utils/Audio/BAudioManager.hpp"
#include "kit/utils/Audio/BMusic.hpp"
#include "kit/utils/Audio/BSound.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextField.hpp"
#include "platform/particles/ParticleEmitter.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace game {
namespace {

// What the frame tests need to know of each boss.
struct Jefe {
    int numero;
    std::string nombre;
    int maxLife;
};

// Looked up by number minus one, so the rows must stay in the order 1, 2, 3.
const Jefe JEFES[] = {{1, "Nave Alien", 400}, {2, "Nigromante", 400}, {3, "Conde Drácula", 500}};

// Arena ends handed to the second and third bosses, map pixels.
constexpr int ARENA_MIN = 100;
constexpr int ARENA_MAX = 700;

// The shared frame, run on each of the three bosses.
class MonstruoFinalComponentTest : public test::BossArena, public ::testing::WithParamInterface<int> {
protected:
    const Jefe& jefe() const { return JEFES[GetParam() - 1]; }

    // The boss of this run, dormant, its centre at the screen point (x, y).
    std::shared_ptr<MonstruoFinalComponent> hacer(double x, double y)
    {
        // The constructors take the height relative to the spawn camera, so S is taken off here,
        // while posY below is a plain map height.
        const int S = scene->spawnCameraY();
        const int mx = static_cast<int>(mapX(x));
        const int my = static_cast<int>(mapY(y));
        std::shared_ptr<MonstruoFinalComponent> boss;
        switch (GetParam()) {
        case 1:
            boss = std::make_shared<MonstruoFinal1Component>(mx, my - S, *scene, S);
            break;
        case 2:
            boss = std::make_shared<MonstruoFinal2Component>(mx, my - S, ARENA_MIN, ARENA_MAX, *scene, S);
            break;
        default:
            boss = std::make_shared<MonstruoFinal3Component>(mx, my - S, ARENA_MIN, ARENA_MAX, *scene, S);
            break;
        }
        // Sets the position again after construction, so the boss stands on the requested point,
        // cut to whole pixels, whatever its constructor made of the arguments.
        boss->posX = mx;
        boss->posY = my;
        return dormant(boss);
    }

    // A boss in front of the hero, in his beam's line and out of his reach.
    std::shared_ptr<MonstruoFinalComponent> enLinea() { return hacer(heroX() + 150.0, heroY()); }

    // A boss in line that has taken up its states and then stands still: the frame's tests keep
    // the boss's own moves and attacks out of the way.
    std::shared_ptr<MonstruoFinalComponent> enCombate()
    {
        auto boss = enLinea();
        fight(*boss);
        // Has to follow fight: the states are taken up only at the end of the fade-in, and
        // clearing them earlier would not last.
        boss->stateMachine().changeState(nullptr);
        return boss;
    }

    // The volume the first play of an effect was started at.
    double volumenPrimero(const std::shared_ptr<kit::BSound>& effect) const
    {
        // The test sound system is needed to get at the file name, which ties a channel to its
        // effect. Channels are searched from the front, so the first match is the earliest play.
        const auto* sound = dynamic_cast<const platform::ManualSound*>(effect->sound().get());
        for (const auto& channel : _sounds->channels()) {
            if (channel->file() == sound->file()) {
                return channel->soundTransform().volume;
            }
        }
        // No channel played this file; a negative value cannot equal an expected volume.
        return -1.0;
    }

    // The third boss is shown in a different layer from the other two.
    platform::DisplayObjectContainer* capa() const
    {
        return GetParam() == 3 ? scene->containerJefes.get() : scene->containerEnemigos.get();
    }

    // Compares addresses, so it finds this very object and not another of its class.
    bool en(const std::vector<std::shared_ptr<Component>>& list, const Component& c) const
    {
        return std::any_of(list.begin(), list.end(), [&](const auto& e) { return e.get() == &c; });
    }

    // Keeps the list's order, which the death test relies on to match each coin to its launch
    // kind.
    std::vector<std::shared_ptr<MonedaComponent>> monedas() const
    {
        std::vector<std::shared_ptr<MonedaComponent>> found;
        for (const auto& c : scene->inactiveComponentsCollection) {
            if (auto m = std::dynamic_pointer_cast<MonedaComponent>(c)) {
                found.push_back(m);
            }
        }
        return found;
    }
};

TEST_P(MonstruoFinalComponentTest, WaitsHiddenUntilTheScrollEndsThenFadesInWithItsBarAndMusic)
{
    // Placed 200 pixels above the hero, out of line with his beam.
    auto boss = hacer(650.0, heroY() - 200.0);
    step(30);
    EXPECT_FALSE(boss->active());
    EXPECT_EQ(boss->_container->parent(), nullptr);
    EXPECT_EQ(scene->barraMonstruo, nullptr);
    EXPECT_EQ(timesPlayed(Global::sGrito1), 0);
    EXPECT_EQ(scene->cntLanzados, 0);

    reachEnd();
    EXPECT_TRUE(boss->active());
    EXPECT_EQ(boss->_container->parent().get(), capa());
    EXPECT_EQ(boss->_container->alpha(), 0.0);
    EXPECT_EQ(timesPlayed(Global::sGrito1), 1);
    ASSERT_NE(scene->barraMonstruo, nullptr);
    EXPECT_EQ(scene->barraMonstruo->texto()->text(), jefe().nombre);
    ASSERT_NE(boss->currentAnimation(), nullptr);
    EXPECT_TRUE(boss->mParticleSystem);
    EXPECT_FALSE(boss->mParticleSystem->isEmitting());

    // Halfway through the fade-in: no states yet, still in the dormant list.
    step(60);
    // Half the time gives three quarters of the opacity because the fade slows toward its end: 1 -
    // 0.5 * 0.5 = 0.75. A linear fade would give 0.5.
    EXPECT_NEAR(boss->_container->alpha(), 0.75, 0.02);
    EXPECT_EQ(boss->stateMachine().currentState(), nullptr);
    EXPECT_TRUE(en(scene->inactiveComponentsCollection, *boss));
    EXPECT_EQ(kit::BAudioManager::CurrentMusic(), Global::sMusica3);

    // Makes 121 frames in all, one more than two seconds at 60 frames a second, so the fade is
    // over and the boss has changed lists.
    step(61);
    EXPECT_EQ(boss->_container->alpha(), 1.0);
    EXPECT_NE(boss->stateMachine().currentState(), nullptr);
    EXPECT_TRUE(en(scene->componentsCollection, *boss));
    EXPECT_FALSE(en(scene->inactiveComponentsCollection, *boss));
}

TEST_P(MonstruoFinalComponentTest, TheBeamWearsItDownFromTheFadeInOnAndTheBarFollowsFromItsLeftEnd)
{
    auto boss = enLinea();
    reachEnd();
    const auto& barra = scene->barraMonstruo->barra();
    // Taken while the bar is still full. The bar must shrink toward this edge, so its left end has
    // to stay here as its scale drops.
    const double izquierda = barra->getBounds(scene.get()).x;
    const double ancho = barra->width();

    // One life point a frame: a boss of 400 falls to 390 and its bar to 0.975, one of 500 to 490
    // and 0.98. The missing state shows that this happens during the fade-in.
    inBeam(10);
    EXPECT_EQ(boss->stateMachine().currentState(), nullptr);
    EXPECT_EQ(boss->life, jefe().maxLife - 10);
    EXPECT_DOUBLE_EQ(barra->scaleX(), (jefe().maxLife - 10.0) / jefe().maxLife);
    EXPECT_DOUBLE_EQ(barra->getBounds(scene.get()).x, izquierda);
    EXPECT_TRUE(boss->mParticleSystem->isEmitting());
    EXPECT_EQ(boss->mParticleSystem->y(), 40.0);

    // The sparks are parked out of sight once the beam has been off for two frames.
    step(2);
    EXPECT_EQ(boss->mParticleSystem->y(), -100000.0);

    while (!boss->stateMachine().currentState()) {
        step();
    }
    // Stops the boss from moving out of the beam or attacking during the long wear that follows.
    boss->stateMachine().changeState(nullptr);
    // Ten points are already gone, so this leaves exactly one: 400 - 10 - 389 = 1.
    inBeam(jefe().maxLife - 11);
    EXPECT_EQ(boss->life, 1);
    EXPECT_FALSE(boss->removing());
    inBeam(1);
    EXPECT_EQ(boss->life, 0);
    EXPECT_TRUE(boss->removing());
    EXPECT_DOUBLE_EQ(barra->scaleX(), 0.0);
    EXPECT_NEAR(barra->getBounds(scene.get()).width, 0.0, 1e-9);
    // Shows that the bar had a width at the start, without which the zero width above would prove
    // nothing.
    EXPECT_GT(ancho, 0.0);
}

TEST_P(MonstruoFinalComponentTest, ItsDeathKillsTheRestDropsSixCoinsAndEndsTheStage2000msLater)
{
    auto boss = enCombate();
    // One point left, so a single frame in the beam kills it and the checks below see the state
    // right after death.
    boss->life = 1;

    inBeam(1);
    EXPECT_TRUE(boss->removing());
    EXPECT_EQ(boss->stateMachine().currentState(), nullptr);
    // The last child is drawn on top, so the dying clip must cover the boss's other parts.
    EXPECT_EQ(boss->_container->getChildIndex(*boss->currentAnimation()),
              boss->_container->numChildren() - 1);
    EXPECT_TRUE(scene->muertoMonstruo);
    EXPECT_EQ(timesPlayed(Global::sMorir), 1);
    EXPECT_DOUBLE_EQ(volumenPrimero(Global::sMorir), Global::VOLUMEN_JEFE);

    // Launch kinds 1, 2, 3, 4, 5, 5, all coins, from the boss's position.
    const auto coins = monedas();
    ASSERT_EQ(coins.size(), 6U);
    // Horizontal speeds of the first four launches. The last two vary, so they are checked only
    // for staying under 2 and for sharing one vertical speed.
    const double vx[] = {-2.0, 2.0, -3.0, 3.0};
    for (std::size_t i = 0; i < coins.size(); ++i) {
        EXPECT_FALSE(coins[i]->esCorazon());
        if (i < 4) {
            EXPECT_DOUBLE_EQ(coins[i]->body()->getVelX(), vx[i]) << i;
        } else {
            EXPECT_LT(std::abs(coins[i]->body()->getVelX()), 2.0) << i;
            EXPECT_DOUBLE_EQ(coins[i]->body()->getVelY(), coins[4]->body()->getVelY());
        }
        // The physics body works in metres and the boss in map pixels, hence the factor.
        EXPECT_NEAR(coins[i]->body()->getPosX() * JuegoScene::PIXEL_METER, boss->posX, 1.0) << i;
    }

    // A pause in the wait does not lengthen it: the timer runs on the wall clock.
    scene->ponerPausa();
    // At 60 frames a second, 118 frames are about 1967 ms and the three after them pass 2000 ms.
    // The boss is then marked for removal but stays, because the paused scene does not clear its
    // lists.
    step(118);
    EXPECT_FALSE(boss->removeMe());
    step(3);
    EXPECT_TRUE(boss->removeMe());
    EXPECT_FALSE(boss->removed());
    scene->quitarPausa();
    step();
    EXPECT_TRUE(boss->removed());
    EXPECT_FALSE(en(scene->componentsCollection, *boss));
    EXPECT_FALSE(scene->fin);
    // The second wait starts with the removal, so another 121 frames, about 2017 ms, bring the end
    // of the stage.
    step(121);
    EXPECT_TRUE(scene->fin);
}

TEST_P(MonstruoFinalComponentTest, ItsDeathKillsEveryOtherComponentButTheHeroDormantOnesIncluded)
{
    // Its range lies thousands of pixels away, so it is still dormant when the boss dies.
    auto rata = dormant(std::make_shared<RataComponent>(0, 400, 5000, 5100, *scene, scene->spawnCameraY()));
    auto boss = enCombate();
    scene->addBolaEnemigo1(static_cast<int>(mapX(700.0)), static_cast<int>(mapY(50.0)));
    // The newest component is at the back, so it must be read before anything else is added.
    const auto bola = scene->componentsCollection.back();
    boss->life = 1;
    const int vidas = prota->vidas;

    inBeam(1);
    // The rat goes through its own death, while the ball is marked for removal at once and leaves
    // the list on the next frame.
    EXPECT_TRUE(rata->removing());
    EXPECT_TRUE(bola->removeMe());
    EXPECT_EQ(prota->vidas, vidas);
    EXPECT_FALSE(prota->muriendo());
    step();
    EXPECT_FALSE(en(scene->componentsCollection, *bola));
}

TEST_P(MonstruoFinalComponentTest, ARetryBeforeTheStageEndOrDuringTheFadeInLeavesNothingBehind)
{
    auto boss = enCombate();
    boss->life = 1;
    inBeam(1);
    // Half of the two-second wait, so the timer set by the death is still pending when the level
    // is reset.
    step(60);
    scene->resetLevel();
    EXPECT_TRUE(boss->removed());
    // Five seconds outlast both waits together, so a timer that survived the reset would show in
    // removeMe or fin.
    step(300);
    EXPECT_FALSE(boss->removeMe());
    EXPECT_FALSE(scene->fin);
    EXPECT_EQ(scene->barraMonstruo, nullptr);

    // Removed in its fade-in, a boss never builds its states nor joins the active list.
    auto otro = enLinea();
    reachEnd();
    step(30);
    scene->resetLevel();
    // The fade had about 90 frames to go, so 150 carry the scene past the moment the states would
    // have been built. The shared pointer held here keeps the boss readable after the scene has
    // dropped it.
    step(150);
    EXPECT_EQ(otro->stateMachine().currentState(), nullptr);
    EXPECT_FALSE(en(scene->componentsCollection, *otro));
    EXPECT_EQ(otro->_container, nullptr);
}

TEST_P(MonstruoFinalComponentTest, KilledInItsFadeInItNeverTakesUpItsStates)
{
    auto boss = enLinea();
    reachEnd();
    boss->life = 1;
    inBeam(1);
    EXPECT_TRUE(boss->removing());
    // Long enough for both the rest of the fade-in and the two-second removal, so neither can
    // still bring the boss into play.
    step(150);
    EXPECT_EQ(boss->stateMachine().currentState(), nullptr);
    EXPECT_FALSE(en(scene->componentsCollection, *boss));
    EXPECT_TRUE(boss->removed());
}

INSTANTIATE_TEST_SUITE_P(Jefes, MonstruoFinalComponentTest, ::testing::Values(1, 2, 3),
                         [](const auto& param) { return "Jefe" + std::to_string(param.param); });

// The 100 × 100 touch box of the first two bosses, around the container's centre and 25 pixels
// below it.
class ToqueJefeTest : public MonstruoFinalComponentTest {};

struct ToqueCase {
    double dx;
    double dy;
    bool golpea;
};

TEST_P(ToqueJefeTest, TouchesAHeroInsideItsBoxOncePerInvulnerability)
{
    auto boss = hacer(650.0, heroY() - 200.0);
    fight(*boss);
    // Holds off the boss's own attacks, so a lost life can come only from touching it.
    boss->cnt_next_ataque = 1 << 30;
    // dx: boss x - hero x; dy: boss y + 25 - hero y.
    const ToqueCase cases[] = {{99.0, 0.0, true},    {-99.0, 0.0, true},   {100.0, 0.0, false},
                               {-100.0, 0.0, false}, {0.0, 99.0, true},    {0.0, -99.0, true},
                               {0.0, 100.0, false},  {0.0, -100.0, false}, {60.0, 60.0, true},
                               {30.0, -30.0, true}};
    for (const auto& c : cases) {
        // Frames between the cases keep one touch from running into the next. The hero's place is
        // read only afterwards, since an earlier push may have moved him.
        step(30);
        healHero();
        const double hx = heroX();
        boss->posX = mapX(hx + c.dx);
        // Undoes the 25 pixels of the box's offset: with dy 99 the boss stands 74 below the hero,
        // and 74 + 25 gives 99 again. The box is open at its edges, so 99 touches and 100 does
        // not.
        boss->posY = mapY(heroY() + c.dy - 25.0);
        step();
        EXPECT_EQ(prota->vidas, c.golpea ? 4 : 5) << c.dx << ", " << c.dy;
        // With dx 0 the boss is on neither side, so no direction of the push is expected.
        if (c.golpea && c.dx != 0.0) {
            // Pushed away from the boss.
            step(5);
            // A boss on the right must send the hero left and one on the left must send him right,
            // so both comparisons have to agree.
            EXPECT_EQ(heroX() < hx, c.dx > 0.0) << c.dx << ", " << c.dy;
        }
    }
    // Invulnerable, the hero is never touched.
    step(30);
    healHero();
    // Well above the single frame run below, so it cannot expire before the touch is tested, even
    // with the boss centred on the hero.
    prota->cntNoMorir = 20;
    boss->posX = mapX(heroX());
    boss->posY = mapY(heroY() - 25.0);
    step();
    EXPECT_EQ(prota->vidas, 5);
}

// Only the touch test runs here; the tests of the parent class belong to their own suite and are
// not repeated.
INSTANTIATE_TEST_SUITE_P(Jefes, ToqueJefeTest, ::testing::Values(1, 2),
                         [](const auto& param) { return "Jefe" + std::to_string(param.param); });

} // namespace
} // namespace game
