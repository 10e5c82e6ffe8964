/*
 * Checks an enemy that alternates between a walking and a flying form: its timed changes, the
 * beam, contact with the hero, its deaths, the poof cloud, the settling to the floor and its
 * removal. The tests put a vampire into a scene, run frames and read its state machine, animation
 * and position. Many of them force a state, a position or a counter first, to reach in one frame a
 * case that would otherwise take long to come up.
 */
#include "game/Components/Vampiro/VampiroComponent.hpp"

#include "game/Components/EscenaMonstruos.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "kit/BFTiles/TileMap.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/particles/ParticleEmitter.hpp"

#include <memory>

#include <gtest/gtest.h>

namespace game::test {
namespace {

class VampiroTest : public EscenaMonstruos {
protected:
    // A vampire whose floor (initPosY) puts it dy below the hero's screen y, walking [300, 700] with
    // a bat box from 100 to 400.
    std::shared_ptr<VampiroComponent> vampiro(double dy = -300.0, bool lanzado = false)
    {
        // The constructor takes a map y less the spawn camera's y. Adding cameraY to a screen y
        // gives the map y, and taking off S gives the argument.
        const int S = scene->spawnCameraY();
        const int y = static_cast<int>(heroY() + dy) + scene->cameraY() - S;
        return std::make_shared<VampiroComponent>(0, y, 300, 700, 100, 400, *scene, S, lanzado);
    }
    std::shared_ptr<VampiroComponent> despierto(double dy = -300.0)
    {
        auto v = meter(vampiro(dy));
        // It starts asleep; one frame in the scene is enough to wake it.
        frame();
        EXPECT_TRUE(v->active);
        return v;
    }
    static bool transformandose(const VampiroComponent& v)
    {
        // States are compared by identity, as the component keeps one object for each of them.
        const auto& s = v.stateMachine().currentState();
        return s == v.transformacion1State || s == v.transformacion2State;
    }
};

TEST_F(VampiroTest, ItChangesFormAfterItsMovingFramesAndTheBeamSparesBothTransformations)
{
    auto v = meter(vampiro());
    // Read before the waking frame, which takes nothing off the count. With 90 drawn, 89 frames
    // after the waking one leave it on foot and the 90th changes its form.
    const int aPie = v->nextTransformacion;
    EXPECT_GE(aPie, 90);
    EXPECT_LE(aPie, 150);
    frame();
    ASSERT_EQ(v->stateMachine().currentState(), v->moviendoVampiroState);
    EXPECT_EQ(v->moviendoVampiroState, v->moviendoState);
    // Up to about 390 frames in the beam follow, so the life is raised to keep it from dying on
    // the way.
    v->life = 100000;
    haz = todo();

    // Every frame in the beam costs a point, but none in a transformation.
    const auto unFrame = [&] {
        const int antes = v->life;
        frame();
        // The state is read after the frame: the frame that enters a transformation must already
        // cost nothing, and the one that leaves it costs a point again.
        EXPECT_EQ(antes - v->life, transformandose(*v) ? 0 : 1);
    };
    for (int i = 1; i < aPie; ++i) {
        unFrame();
    }
    EXPECT_EQ(v->stateMachine().currentState(), v->moviendoVampiroState);
    unFrame();
    ASSERT_EQ(v->stateMachine().currentState(), v->transformacion1State);
    // The count for the flight is drawn by the time the transformation starts and is not used up
    // during it, so it can be counted in full from the first flying frame.
    const int enVuelo = v->nextTransformacion;
    EXPECT_GE(enVuelo, 90);
    EXPECT_LE(enVuelo, 150);

    // Six frames at 8 a second: 45 frames of the 60 a second.
    int frames = 0;
    // The limit of 100 ends the loop should the state never change; the check on the frame count
    // then fails.
    while (v->stateMachine().currentState() == v->transformacion1State && frames < 100) {
        unFrame();
        ++frames;
    }
    EXPECT_NEAR(frames, 45, 1);
    ASSERT_EQ(v->stateMachine().currentState(), v->moviendoMurcielagoState);
    EXPECT_EQ(v->currentAnimation(), v->_mover_murcielago);
    EXPECT_TRUE(v->addedPlof);
    for (int i = 1; i < enVuelo; ++i) {
        unFrame();
    }
    EXPECT_EQ(v->stateMachine().currentState(), v->moviendoMurcielagoState);
    unFrame();
    ASSERT_EQ(v->stateMachine().currentState(), v->transformacion2State);
    frames = 0;
    while (v->stateMachine().currentState() == v->transformacion2State && frames < 100) {
        unFrame();
        ++frames;
    }
    EXPECT_NEAR(frames, 45, 1);
    EXPECT_EQ(v->stateMachine().currentState(), v->moviendoVampiroState);
    EXPECT_EQ(v->currentAnimation(), v->_mover);
}

TEST_F(VampiroTest, ATouchDuringATransformationStrikesButStartsNoAttack)
{
    hacerTocable();
    auto v = despierto(-25.0);
    // heroX() is a screen x, so the camera's x is added to put the vampire on the hero in map
    // terms.
    v->posX = heroX() + scene->cameraX();
    v->stateMachine().changeState(v->transformacion1State);
    frame();
    EXPECT_EQ(scene->prota->vidas, 4);
    EXPECT_EQ(v->stateMachine().currentState(), v->transformacion1State);
    EXPECT_EQ(v->cntAtacar, 0);
}

TEST_F(VampiroTest, ItDiesInTheFormItIsIn)
{
    // The values index the estados array below, so the two orders must stay the same.
    enum Estado { DORMIDO, ANDANDO, ATACANDO, TRANS1, VOLANDO, ATACANDO_VOLANDO, TRANS2 };
    struct Caso {
        Estado estado;
        bool murcielago;
    };
    // Both transformations count as the bat's form, whichever way they are going, so a death
    // during either plays the bat's clip.
    const Caso casos[] = {{DORMIDO, false}, {ANDANDO, false},         {ATACANDO, false}, {TRANS1, true},
                          {VOLANDO, true},  {ATACANDO_VOLANDO, true}, {TRANS2, true}};
    for (const auto& c : casos) {
        auto v = meter(vampiro());
        if (c.estado != DORMIDO) {
            frame();
            // Built anew for each case because the states belong to the vampire just made. The
            // first slot stands for DORMIDO, which skips this branch and is never looked up.
            const std::shared_ptr<kit::State> estados[] = {nullptr,
                                                           v->moviendoVampiroState,
                                                           v->atacandoVampiroState,
                                                           v->transformacion1State,
                                                           v->moviendoMurcielagoState,
                                                           v->atacandoMurcielagoState,
                                                           v->transformacion2State};
            v->stateMachine().changeState(estados[c.estado]);
        }
        v->matar();
        EXPECT_EQ(v->currentAnimation(), c.murcielago ? v->_morir_murcielago : v->_morir) << c.estado;
    }
}

TEST_F(VampiroTest, ThePoofStaysAtItsMapPointWhileItShrinksAndThenLeaves)
{
    auto v = despierto();
    // The fractions show that the poof's point is cut to whole pixels, not rounded: 250.9 gives
    // 250, not 251.
    v->posX = 400.7;
    v->posY = 250.9;
    v->ponerPlof();
    EXPECT_EQ(v->posPlofX, 400);
    EXPECT_EQ(v->posPlofY, 250);
    const auto& plof = v->_plof;
    EXPECT_EQ(plof->parent(), scene->containerEnemigos);
    // The last child is drawn above the other enemies.
    EXPECT_EQ(scene->containerEnemigos->getChildIndex(*plof), scene->containerEnemigos->numChildren() - 1);
    EXPECT_EQ(plof->pivotX(), plof->width() / 2.0);

    // The camera moves after the poof was placed, so its screen x has to be worked out again from
    // the map point: 400 - 50 = 350. The vampire's own 3 px a frame must not carry it along.
    scene->mapa->setCameraX(50);
    // Still full size for 0.2 s (12 frames), while the camera and the vampire move on.
    for (int i = 0; i < 11; ++i) {
        v->posX += 3.0;
        frame();
        EXPECT_EQ(plof->x(), 400 - 50);
        EXPECT_EQ(plof->y(), 250 - scene->cameraY());
        EXPECT_EQ(plof->scaleX(), 1.0);
    }
    // 11 + 24 = 35 frames find it shrinking but still there; nine more, 44 in all, see it gone.
    frame(24);
    EXPECT_NE(plof->scaleX(), 1.0);
    EXPECT_TRUE(v->addedPlof);
    frame(9);
    EXPECT_FALSE(v->addedPlof);
    EXPECT_EQ(plof->parent(), nullptr);
    EXPECT_EQ(plof->scaleX(), 0.0);
    EXPECT_EQ(plof->scaleY(), 0.0);
}

TEST_F(VampiroTest, TheBatSettlesToItsFloorOverASecondEvenIfItDiesMeanwhile)
{
    for (const bool muere : {false, true}) {
        auto v = despierto();
        const double suelo = v->initPosY;
        v->stateMachine().changeState(v->moviendoMurcielagoState);
        // The height is set between the two changes of state because the second transformation
        // starts the settling from wherever the vampire is at that moment.
        v->posY = suelo - 200.0;
        v->stateMachine().changeState(v->transformacion2State);
        if (muere) {
            v->matar();
        }
        // Half of the 60 frames: the ease covers 1 - 0.5 * 0.5 = 0.75 of the 200 px and leaves 50.
        // A frame moves it about 3.3 px there, so the tolerance of 4 allows for one frame more or
        // less.
        frame(30);
        // Quadratic ease-out: three quarters of the way at half time.
        EXPECT_NEAR(v->posY, suelo - 50.0, 4.0);
        // 46 frames in all, past the 45 of the clip but short of the 60 of the settling.
        frame(16);
        if (!muere) {
            // The clip (0.75 s) is over: it walks on while still settling.
            EXPECT_EQ(v->stateMachine().currentState(), v->moviendoVampiroState);
            EXPECT_LT(v->posY, suelo);
        }
        // 62 frames in all: the settling is over, and the floor must be met exactly.
        frame(16);
        EXPECT_EQ(v->posY, suelo);
    }
}

TEST_F(VampiroTest, BackOnFootBeyondAnEndItIsPutBackOnItWalkingThere)
{
    struct Caso {
        double x;
        double direccion;
        double x2;
        double direccion2;
    };
    // The walk runs from 300 to 700. At 760 and heading outwards it is set on the end, 700, and
    // turned; already heading back, it keeps its place and walks 0.7 px, to 759.3.
    const Caso casos[] = {{760, 1, 700, -1}, {760, -1, 759.3, -1}, {250, -1, 300, 1}, {250, 1, 250.7, 1}};
    for (const auto& c : casos) {
        auto v = despierto();
        // Keeps a change of form out of the frame under test.
        v->nextTransformacion = 1000;
        v->posX = c.x;
        v->direccion = c.direccion;
        frame();
        EXPECT_DOUBLE_EQ(v->posX, c.x2) << c.x << " " << c.direccion;
        EXPECT_EQ(v->direccion, c.direccion2);
        EXPECT_EQ(v->_container->scaleX(), c.direccion2);
        EXPECT_EQ(v->mParticleSystem->scaleX(), c.direccion2);
    }
}

TEST_F(VampiroTest, AThrownVampireCountsInFlightAndWalksOffWhenItLands)
{
    hacerTocable();
    const int S = scene->spawnCameraY();
    const int y = static_cast<int>(heroY() - 25.0) + scene->cameraY();
    // The height is given relative to S, but the two ends of the bat's box are taken as map
    // values, as the checks on minY and maxY show.
    auto v = std::make_shared<VampiroComponent>(0, y - S, 300, 700, y - 300, y, *scene, S, true);
    EXPECT_EQ(v->posY, y);
    EXPECT_EQ(v->initPosY, y);
    EXPECT_EQ(v->minY(), y - 300);
    EXPECT_EQ(v->maxY(), y);
    v->addToScene();
    v->posX = heroX() + scene->cameraX();
    // activar() has to move it from this list to the active one.
    scene->lanzadosComponentCollection.push_back(v);
    haz = todo();
    frame();
    EXPECT_EQ(v->life, 79);
    EXPECT_EQ(scene->prota->vidas, 4);
    EXPECT_EQ(v->currentAnimation(), v->_mover);

    haz.reset();
    const int antes = v->nextTransformacion;
    v->activar();
    EXPECT_TRUE(enLista(activos(), *v));
    EXPECT_FALSE(enLista(scene->lanzadosComponentCollection, *v));
    // The landing leaves the facing against the direction drawn: the first walk frame turns it.
    v->_container->setScaleX(-v->direccion);
    v->initPosY += 220;
    frame();
    EXPECT_EQ(v->_container->scaleX(), v->direccion);
    EXPECT_EQ(v->nextTransformacion, antes - 1);
    // The floor moved after the throw must survive the first walking frame.
    EXPECT_EQ(v->initPosY, y + 220);
}

TEST_F(VampiroTest, NothingOfARemovedVampireRunsOn)
{
    auto v = despierto();
    v->stateMachine().changeState(v->moviendoMurcielagoState);
    v->vuelo.direccion->x = 1.0;
    // Beyond the end at 700 and heading outwards, so the next frame starts a turn. With the poof
    // and the settling started after it, three timed effects are under way at the removal.
    v->posX = 800;
    frame();
    ASSERT_TRUE(v->vuelo.cambiando);
    v->ponerPlof();
    v->posY = v->initPosY - 100;
    v->asentarse();
    // Past the 12 frames at full size, so the poof is caught while shrinking, with the turn and
    // the settling also part-way.
    frame(15);
    v->setRemoveMe(true);
    step();
    ASSERT_FALSE(enLista(activos(), *v));
    ASSERT_TRUE(v->removed());
    const double escala = v->_plof->scaleX();
    const double y = v->posY;
    const double rumbo = v->vuelo.direccion->x;
    // Time enough for all three effects to have ended had they run on. Unchanged values therefore
    // mean they were stopped, and cambiando stays true because the turn never reaches the end that
    // would clear it.
    step(60);
    EXPECT_EQ(v->_plof->parent(), nullptr);
    EXPECT_EQ(v->_plof->scaleX(), escala);
    EXPECT_EQ(v->posY, y);
    EXPECT_EQ(v->vuelo.direccion->x, rumbo);
    EXPECT_TRUE(v->vuelo.cambiando);
}

} // namespace
} // namespace game::test
