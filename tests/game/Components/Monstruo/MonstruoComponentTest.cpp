/*
 * Checks the rules that the monster kinds have in common: waking, light damage, touching the hero,
 * dying, being thrown and leaving the scene. Tests either advance one monster with frames, or put
 * it in a scene list and call step so that the scene's own handling of its lists runs too.
 * Timeouts and tweens move only when the test advances the clock, and clips have a clock of their
 * own. The hero's lives, his invulnerability counter and the beam rectangle are shared by the
 * monsters of a test, so loops reset them between cases.
 */
#include "game/Components/Monstruo/MonstruoComponent.hpp"

#include "game/Components/Frankestein/FrankesteinComponent.hpp"
#include "game/Components/HombreLobo/HombreLoboComponent.hpp"
#include "game/Components/MonedaComponent.hpp"
#include "game/Components/Monstruo/MonstruoFixture.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/Components/Rata/RataComponent.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/BFPhysics/BFBody.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "kit/BFTiles/TileMap.hpp"
#include "kit/bfIA/fsm/StateMachine.hpp"
#include "kit/utils/Audio/BSound.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/particles/ParticleEmitter.hpp"
#include "platform/tween/Tweener.hpp"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace game {
namespace {

class MonstruoComponentTest : public test::MonstruoFixture {
protected:
    std::shared_ptr<FrankesteinComponent> franki(bool lanzado = false)
    {
        return std::make_shared<FrankesteinComponent>(0, 300 - S, 0, 3000, *scene, S, lanzado);
    }

    // Compares addresses, so it finds this very monster and not another of the same kind.
    static bool contiene(const std::vector<std::shared_ptr<Component>>& list, const Component& c)
    {
        return std::any_of(list.begin(), list.end(), [&](const auto& e) { return e.get() == &c; });
    }
};

using test::Tipo;

// Joins the fixture to a parameter, so each test of the suite runs once per monster kind with a
// fresh scene.
class PorTipo : public MonstruoComponentTest, public ::testing::WithParamInterface<Tipo> {};

// Supplies the test name suffix, which must be unique and made of letters, digits or underscores
// for the framework to accept it.
std::string nombre(const ::testing::TestParamInfo<Tipo>& info)
{
    return info.param.nombre;
}

// The scene walks the dormant list after the active one, so a monster that wakes there is updated
// as active from the next frame on.
class DespiertaA900 : public PorTipo {};

TEST_P(DespiertaA900, WakesBelowScreenX900AndJoinsTheActiveListAtTheEnd)
{
    scene->mapa->setCameraX(1000);
    auto m = GetParam().crear(*scene, S);
    // Placed relative to the camera, so the screen position is exact: 900 from the left edge still
    // sleeps and 899.9 below wakes.
    m->posY = scene->cameraY() + 300.0;
    m->posX = scene->cameraX() + 900.0;
    scene->inactiveComponentsCollection.push_back(m);
    step();
    EXPECT_FALSE(m->active);
    EXPECT_EQ(m->_container->x(), 900.0);
    EXPECT_EQ(m->_container->parent(), nullptr) << "a dormant monster is not shown";

    m->posX = scene->cameraX() + 899.9;
    step();
    ASSERT_TRUE(m->active);
    // Being appended while the dormant list is walked, it gets no second update in this step.
    EXPECT_EQ(scene->componentsCollection.back().get(), m.get());
    EXPECT_FALSE(contiene(scene->inactiveComponentsCollection, *m));
    EXPECT_EQ(m->_container->parent(), scene->containerEnemigos);
    EXPECT_TRUE(m->mParticleSystem);
    // Waking creates the emitter, but sparks wait for the beam.
    EXPECT_FALSE(m->mParticleSystem->isEmitting());
    EXPECT_EQ(m->currentAnimation(), m->_mover);
    EXPECT_EQ(m->_mover->fps(), GetParam().fpsAndar);
    // Taken after the wake frame, so the difference measured below is a single frame of walking.
    const double x = m->posX;
    const double y = m->posY;

    step();
    if (GetParam().nombre == "Aracnido") {
        // Up or down, and maybe back into its range first.
        EXPECT_NE(m->posY, y) << "moves from the frame after its wake";
    } else {
        EXPECT_NEAR(std::abs(m->posX - x), GetParam().velocidad, 1e-9)
            << "moves from the frame after its wake";
    }
}

TEST_P(PorTipo, DiesWithItsCoinsSoundAndRemovalTwoSecondsLater)
{
    auto m = GetParam().crear(*scene, S);
    despertar(*m);
    m->matar();
    EXPECT_TRUE(m->removing());
    EXPECT_EQ(m->currentAnimation(), m->_morir);
    EXPECT_EQ(muertes(), 1);
    EXPECT_DOUBLE_EQ(Global::sMorir->volume(), Global::VOLUMEN_MONSTRUO);

    // The lists are compared in order, so a kind must throw its coins in the listed sequence and
    // not just in the right number.
    std::vector<int> tipos;
    for (const auto& moneda : monedas()) {
        tipos.push_back(tipoLanzamiento(*moneda));
    }
    EXPECT_EQ(tipos, GetParam().monedas);

    // Stops one millisecond short of the two seconds to pin the limit from both sides.
    avanzarReloj(1999.0);
    EXPECT_FALSE(m->removeMe());
    avanzarReloj(1.0);
    EXPECT_TRUE(m->removeMe());
}

TEST_P(PorTipo, DiesInItsLastFrameOfBeam)
{
    auto m = GetParam().crear(*scene, S);
    despertar(*m);
    // A growing worm takes no light until its box has an area.
    for (int i = 0; i < 20 && m->getBounds()->isEmpty(); ++i) {
        frames(*m);
    }
    auto& prota = *scene->prota;
    // The rectangle runs from -1000 to 2000 on both axes, so it covers the whole screen.
    prota.disparoBounds = {-1000.0, -1000.0, 3000.0, 3000.0};
    prota.disparando = true;
    // One lit frame costs one life: with 80 lives, 79 frames leave one and the next frame kills.
    frames(*m, GetParam().vida - 1);
    EXPECT_FALSE(m->removing());
    frames(*m);
    EXPECT_TRUE(m->removing());
}

// The instantiation below drops the last element of todas(), so the worm has to stay last there.
// It also takes begin and end from two calls, which must return the same container.
INSTANTIATE_TEST_SUITE_P(Tipos, PorTipo, ::testing::ValuesIn(test::todas()), nombre);
// All but the worm, which wakes at a point of its own.
INSTANTIATE_TEST_SUITE_P(Tipos, DespiertaA900,
                         ::testing::ValuesIn(test::todas().begin(), test::todas().end() - 1), nombre);

TEST_F(MonstruoComponentTest, RemovedWithoutDyingOnlyPastItsThreshold)
{
    scene->mapa->setCameraX(2000);
    struct Caso {
        std::shared_ptr<MonstruoComponent> monstruo;
        double velocidad;
        double x;
        bool eliminado;
    };
    auto lobo = std::make_shared<HombreLoboComponent>(0, 300 - S, 0, 3000, *scene, S);
    const double velFranki = test::tipo("Frankestein").velocidad;
    // The limit is strict: -80.5 is out and -80.0 stays. The third kind is still kept at -500.
    std::vector<Caso> casos{{franki(), velFranki, -80.5, true},
                            {franki(), velFranki, -80.0, false},
                            {lobo, test::tipo("HombreLobo").velocidad, -500.0, false}};
    for (auto& caso : casos) {
        auto& m = *caso.monstruo;
        despertar(m);
        // Starting one step back makes the monster land exactly on caso.x: facing right at speed v
        // it starts at caso.x - v, and this step adds v.
        scene->componentsCollection.push_back(caso.monstruo);
        // The walk comes before the placement.
        m.posX = scene->cameraX() + caso.x - caso.velocidad * m.direccion;
    }
    // This step marks the monsters that are too far left; the next one takes them out of the list
    // and off the display.
    step();
    for (const auto& caso : casos) {
        EXPECT_EQ(caso.monstruo->_container->x(), caso.x);
        EXPECT_EQ(caso.monstruo->removeMe(), caso.eliminado) << caso.x;
    }
    step();
    for (const auto& caso : casos) {
        EXPECT_EQ(contiene(scene->componentsCollection, *caso.monstruo), !caso.eliminado) << caso.x;
    }
    EXPECT_EQ(casos[0].monstruo->_container->parent(), nullptr);
    // Leaving the screen is no death, so there is neither sound nor coin.
    EXPECT_EQ(muertes(), 0);
    EXPECT_TRUE(monedas().empty());
}

TEST_F(MonstruoComponentTest, EightyFramesInTheBeamKillFrankensteinEvenWithGaps)
{
    auto m = franki();
    despertar(*m);
    auto& prota = *scene->prota;
    prota.disparoBounds = {-1000.0, -1000.0, 3000.0, 3000.0};
    // Two lit frames and a dark one in turn: 79 lit frames take 118 in all, with 39 dark ones
    // between them. Damage adds up, and the dark frames give no life back.
    for (int lit = 0, frame = 0; lit < 79; ++frame) {
        prota.disparando = frame % 3 != 2;
        lit += prota.disparando ? 1 : 0;
        frames(*m);
    }
    EXPECT_EQ(m->life, 1);
    EXPECT_FALSE(m->removing());

    // The touch test still runs in the frame of the death.
    prota.disparando = true;
    // The 25 added to y puts the hero level with the monster, as the touch test measures height
    // from there.
    colocarProta(m->_container->x(), m->_container->y() + 25.0);
    frames(*m);
    EXPECT_TRUE(m->removing());
    EXPECT_EQ(prota.vidas, 4);
    EXPECT_EQ(monedas().size(), 4u);
}

TEST_F(MonstruoComponentTest, BeamMissesARectangleThatOnlySharesAnEdge)
{
    auto m = franki();
    despertar(*m);
    // Attacking keeps it in place, so the rectangle read next still holds in the following frames.
    // It is read after the change because the attack shows another clip.
    m->stateMachine().changeState(m->atacandoState);
    const auto bounds = *m->getBounds();
    auto& prota = *scene->prota;
    prota.disparando = true;
    // The beam starts exactly where the box ends and so overlaps nothing; half a pixel further
    // left it overlaps and takes one life.
    prota.disparoBounds = {bounds.right(), bounds.y, 100.0, bounds.height};
    frames(*m);
    EXPECT_EQ(m->life, 80);
    prota.disparoBounds.x -= 0.5;
    frames(*m);
    EXPECT_EQ(m->life, 79);
    prota.disparando = false;
    frames(*m);
    EXPECT_EQ(m->life, 79) << "the rectangle counts only while the beam is on";
}

TEST_F(MonstruoComponentTest, SparksShowWhileLitAndOneFrameMoreThenPark)
{
    auto m = franki();
    despertar(*m);
    auto& prota = *scene->prota;
    prota.disparoBounds = {-1000.0, -1000.0, 3000.0, 3000.0};
    auto& chispas = *m->mParticleSystem;
    EXPECT_EQ(chispas.emitterY(), 40.0);

    prota.disparando = true;
    frames(*m);
    EXPECT_TRUE(chispas.isEmitting());
    EXPECT_TRUE(m->particlesStarted);
    EXPECT_EQ(chispas.emitterY(), 40.0);

    // The first dark frame leaves the sparks in place and the second moves the emitter far off
    // screen. Particles already in the air can then fade while it goes on emitting.
    prota.disparando = false;
    frames(*m);
    EXPECT_EQ(chispas.emitterY(), 40.0);
    frames(*m);
    EXPECT_EQ(chispas.emitterY(), -100000.0);
    EXPECT_FALSE(m->particlesStarted);
    EXPECT_TRUE(chispas.isEmitting()) << "parked, not stopped";

    prota.disparando = true;
    frames(*m);
    EXPECT_EQ(chispas.emitterY(), 40.0);
}

TEST_F(MonstruoComponentTest, HitBoxIsTheShownClipTrimmedInSceneSpaceWhicheverTheFacing)
{
    auto m = franki();
    despertar(*m, 400.0, 300.0);
    for (const double facing : {1.0, -1.0}) {
        // A negative scale mirrors the clip, but the 25 pixels still come off the left side in
        // scene space. A clip from x 100 to 200 gives a box from 125 to 200 both ways.
        m->_container->setScaleX(facing);
        const auto clip = m->currentAnimation()->getBounds(scene.get());
        const auto box = *m->getBounds();
        EXPECT_DOUBLE_EQ(box.x, clip.x + 25.0);
        EXPECT_DOUBLE_EQ(box.right(), clip.right());
        EXPECT_DOUBLE_EQ(box.y, clip.y + 50.0);
        EXPECT_DOUBLE_EQ(box.bottom(), clip.bottom() - 50.0);
    }
    // Without a clip there is nothing to measure and the result is an empty optional, so callers
    // must test it before using it.
    EXPECT_FALSE(franki()->getBounds()) << "nothing shown yet";
}

TEST_F(MonstruoComponentTest, InvulnerableHeroIsNeverTouched)
{
    auto m = franki();
    despertar(*m);
    auto& prota = *scene->prota;
    // A nonzero cntNoMorir shields the hero, and the shield stops the attack as well as the
    // damage.
    prota.cntNoMorir = 5;
    for (int i = 0; i < 4; ++i) {
        // Placed again each time because the monster walks on.
        colocarProta(m->_container->x(), m->_container->y() + 25.0);
        frames(*m);
    }
    EXPECT_EQ(prota.vidas, 5);
    EXPECT_EQ(m->stateMachine().currentState(), m->moviendoState);
    EXPECT_EQ(m->cntAtacar, 0);
}

TEST_F(MonstruoComponentTest, TouchHurtsAndStartsAnAttackOnlyOutsideTheCoolDown)
{
    auto m = franki();
    despertar(*m);
    auto& prota = *scene->prota;

    // The last count of the cool-down: the touch still hurts, but no attack starts. That frame
    // brings it to 0, so the next touch can start one.
    m->cntAtacar = 1;
    colocarProta(m->_container->x(), m->_container->y() + 25.0);
    frames(*m);
    EXPECT_EQ(prota.vidas, 4);
    EXPECT_EQ(m->stateMachine().currentState(), m->moviendoState) << "inside the cool-down";

    // The first hit made the hero invulnerable; without this reset the second touch would be
    // ignored.
    prota.cntNoMorir = 0;
    colocarProta(m->_container->x(), m->_container->y() + 25.0);
    frames(*m);
    EXPECT_EQ(prota.vidas, 3);
    EXPECT_EQ(m->stateMachine().currentState(), m->atacandoState);
    // The attack sets the full cool-down and the same frame already takes one off.
    EXPECT_EQ(m->cntAtacar, MonstruoComponent::MAX_CNT_ATACAR - 1) << "counted down in the same frame";
}

TEST_F(MonstruoComponentTest, TouchReachIsTheKindsContactDistanceAndLessThan50Down)
{
    for (const auto& tipo : test::todas()) {
        auto m = tipo.crear(*scene, S);
        despertar(*m);
        // Standing still in the attack, the monster keeps its place.
        m->stateMachine().changeState(m->atacandoState);
        const double alcance = tipo.alcance;
        struct Caso {
            double dx;
            double dy;
            bool golpea;
        };
        // Both limits are exclusive: at alcance - 0.5 the touch lands on either side and at
        // alcance it does not, and 49.5 down hits while 50 up misses.
        for (const auto& caso :
             {Caso{alcance - 0.5, 0.0, true}, Caso{alcance, 0.0, false}, Caso{-(alcance - 0.5), 0.0, true},
              Caso{0.0, 49.5, true}, Caso{0.0, -50.0, false}}) {
            auto& prota = *scene->prota;
            prota.cntNoMorir = 0;
            const int antes = prota.vidas;
            colocarProta(m->_container->x() + caso.dx, m->_container->y() + 25.0 + caso.dy);
            frames(*m);
            EXPECT_EQ(prota.vidas, antes - (caso.golpea ? 1 : 0))
                << tipo.nombre << " dx " << caso.dx << " dy " << caso.dy;
            // Three of the five cases take a life, so without a refill the hero would run out
            // within two kinds.
            prota.vidas = 5;
        }
    }
}

TEST_F(MonstruoComponentTest, PushesTheHeroAwayAndRightWhenLevel)
{
    struct Caso {
        double dx;
        double empuje;
    };
    // Here dx is the hero's offset from the monster: 10 to its left pushes him left, while 0
    // counts as being on the right.
    for (const auto& caso : {Caso{-10.0, -1.0}, Caso{0.0, 1.0}, Caso{10.0, 1.0}}) {
        auto m = franki();
        despertar(*m);
        m->stateMachine().changeState(m->atacandoState);
        auto& prota = *scene->prota;
        prota.cntNoMorir = 0;
        colocarProta(m->_container->x() + caso.dx, m->_container->y() + 25.0);
        frames(*m);
        ASSERT_TRUE(prota.golpeandole());
        // The knock-back pushes the body at FUERZA_GOLPE m/s the way it was hit.
        step();
        EXPECT_DOUBLE_EQ(prota.body->getVelX(), ProtaComponente::FUERZA_GOLPE * caso.empuje) << caso.dx;
        m->removeFromScene();
    }
}

TEST_F(MonstruoComponentTest, ThrownMonsterIsLitAndHurtInFlightAndDiesThereWithoutWaking)
{
    // A thrown monster holds a share in this counter. Nothing here throws it, so the test enters
    // the share itself and checks at the end that it comes back.
    scene->cntLanzados = 1;
    auto m = franki(true);
    m->addToScene();
    EXPECT_EQ(m->currentAnimation(), m->_mover);
    scene->lanzadosComponentCollection.push_back(m);
    m->posX = 600.0;
    m->posY = scene->cameraY() + 300.0;
    m->setScaleX(0.0);
    m->setScaleY(0.0);
    // The tween writes to the monster's own position and scale for half a second, as a throw does,
    // while the frames below run the light test.
    Global::tweens().to(m, 0.5, {{"posX", 500.0}, {"scaleX", -1.0}, {"scaleY", 1.0}});

    auto& prota = *scene->prota;
    prota.disparoBounds = {-1000.0, -1000.0, 3000.0, 3000.0};
    prota.disparando = true;
    // Out of the boss at scale 0 its box has no area: the beam finds nothing to light.
    frames(*m);
    EXPECT_EQ(m->life, 80);
    EXPECT_FALSE(m->particlesStarted);
    // Half of the flight: the scale is no longer 0, so the box has an area and one lit frame takes
    // 80 to 79.
    avanzarReloj(250.0);
    frames(*m);
    EXPECT_EQ(m->life, 79);
    EXPECT_TRUE(m->particlesStarted);
    EXPECT_FALSE(m->active);
    EXPECT_EQ(m->_container->x(), m->posX);

    m->matar();
    // Dying does not stop the throw: 450 ms in, the tween still moves the monster, and the next
    // 200 ms carry it past its end at 500.
    avanzarReloj(200.0);
    frames(*m);
    EXPECT_LT(m->posX, 590.0);
    EXPECT_EQ(m->_container->x(), m->posX) << "follows the throw while dying";
    avanzarReloj(200.0);
    EXPECT_DOUBLE_EQ(m->scaleX(), -1.0);

    // The throw's landing.
    m->activar();
    EXPECT_FALSE(m->active);
    EXPECT_TRUE(m->removing());
    EXPECT_TRUE(contiene(scene->lanzadosComponentCollection, *m));
    EXPECT_TRUE(monedas().empty()) << "a thrown monster drops nothing";
    EXPECT_EQ(scene->cntLanzados, 1);

    // Since the death at 250 ms the clock has run 200 + 200 ms, and these 1600 complete the two
    // seconds.
    avanzarReloj(1600.0);
    ASSERT_TRUE(m->removeMe());
    step();
    EXPECT_FALSE(contiene(scene->lanzadosComponentCollection, *m));
    EXPECT_EQ(scene->cntLanzados, 0);
}

TEST_F(MonstruoComponentTest, SecondDeathChangesNothingAndRemovalIsOnce)
{
    auto m = franki();
    despertar(*m);
    m->matar();
    // The second death comes halfway through the timeout. Removal still follows 2000 ms after the
    // first, so the timeout was not started anew, and the empty scheduler shows that no second one
    // was added.
    avanzarReloj(1000.0);
    m->matar();
    EXPECT_EQ(muertes(), 1);
    EXPECT_EQ(monedas().size(), 4u);
    avanzarReloj(1000.0);
    EXPECT_TRUE(m->removeMe());
    EXPECT_EQ(Global::scheduler().pendingCount(), 0u);
}

TEST_F(MonstruoComponentTest, NothingActsOnceRemoved)
{
    scene->cntLanzados = 1;
    auto m = franki(true);
    m->addToScene();
    // Both a tween and a removal timeout are pending when the monster leaves the scene, and
    // leaving must end the two of them.
    Global::tweens().to(m, 0.5, {{"posX", 100.0}});
    m->matar();
    m->removeFromScene();
    EXPECT_EQ(m->_container->parent(), nullptr);
    EXPECT_FALSE(m->mParticleSystem);

    const double x = m->posX;
    // Longer than the half second of the tween and the two seconds of the timeout, so either would
    // have shown.
    avanzarReloj(2500.0);
    EXPECT_FALSE(m->removeMe()) << "the removal timeout was cancelled";
    EXPECT_EQ(m->posX, x) << "the throw tween moves a removed monster no more";
    m->activar();
    EXPECT_FALSE(m->active);
    // A second removal must not take the counter below 0.
    m->removeFromScene();
    EXPECT_EQ(scene->cntLanzados, 0) << "its share is given back once";
}

TEST_F(MonstruoComponentTest, DormantMonsterDiesUnshownAndIsRemovedWithoutAnEmitter)
{
    // It was neither woken nor added to the scene, so it has no emitter, and dying and removal
    // must both cope with that.
    auto m = std::make_shared<RataComponent>(0, 300 - S, 1000, 1200, *scene, S);
    m->matar();
    EXPECT_TRUE(m->removing());
    EXPECT_FALSE(m->mParticleSystem);
    ASSERT_EQ(monedas().size(), 1u);
    frames(*m);
    EXPECT_FALSE(m->active) << "dying comes before waking";
    m->removeFromScene();
    EXPECT_EQ(m->_container->parent(), nullptr);
}

TEST_F(MonstruoComponentTest, ClipsRunOnlyWhileShown)
{
    auto m = franki();
    despertar(*m);
    const auto& andar = *m->_mover;
    avanzarClips(0.5);
    EXPECT_GT(andar.currentFrame(), 0);
    // Asking for the clip already shown must leave it running, or a repeated request would hold it
    // at its first frame.
    m->ponerAnimacion(MonstruoComponent::MOVER);
    EXPECT_GT(andar.currentFrame(), 0) << "the clip shown is not restarted";

    m->ponerAnimacion(MonstruoComponent::ATACAR);
    // The clip goes in at index 0, below the emitter, so the sparks are drawn over it.
    EXPECT_EQ(m->_container->getChildAt(0), m->_atacar);
    EXPECT_EQ(m->_container->getChildAt(1), m->mParticleSystem);
    EXPECT_EQ(m->_atacar->currentFrame(), 0);
    // Shifted by half its size, the clip has its middle on the container's origin, so mirroring
    // the container turns it in place.
    EXPECT_DOUBLE_EQ(m->_atacar->x(), -m->_atacar->width() / 2.0);
    EXPECT_DOUBLE_EQ(m->_atacar->y(), -m->_atacar->height() / 2.0);

    // Clips advance only while they hang in the display tree, so detaching the container freezes
    // the frame.
    m->_container->removeFromParent();
    const int frame = m->_atacar->currentFrame();
    avanzarClips(0.5);
    EXPECT_EQ(m->_atacar->currentFrame(), frame);
    // An index without a clip throws and is not ignored.
    EXPECT_THROW(m->ponerAnimacion(9), std::out_of_range);
}

} // namespace
} // namespace game
