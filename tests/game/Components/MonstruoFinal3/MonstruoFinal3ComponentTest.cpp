/*
 * Drives a boss that paces between the arena's ends, changing level at each one, and breaks off to
 * charge or summon. The walk, the level change and the countdown run together, and the countdown's
 * decision waits for a level change or a charge-end clip to finish. The tests therefore set state,
 * animation and countdown separately, because changing the state alone does not reset the clip.
 * The remaining tests fix the hit boxes and what dying interrupts.
 */
#include "game/Components/MonstruoFinal3/MonstruoFinal3Component.hpp"

#include "game/Components/ProtaComponente.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/support/BossArena.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/particles/ParticleEmitter.hpp"

#include <memory>

#include <gtest/gtest.h>

namespace game {
namespace {

// The arena's ends and middle, map pixels.
constexpr int MIN_X = 100;
constexpr int MAX_X = 700;
constexpr int CENTRO = 400;

class MonstruoFinal3ComponentTest : public test::BossArena {
protected:
    // The Count at map x 600, 300 pixels above the hero (out of his reach on both levels), fighting
    // and taking no decision.
    std::shared_ptr<MonstruoFinal3Component> enCombate()
    {
        const int S = scene->spawnCameraY();
        auto boss = dormant(std::make_shared<MonstruoFinal3Component>(
            600, static_cast<int>(mapY(heroY() - 300.0)) - S, MIN_X, MAX_X, *scene, S));
        fight(*boss);
        // At 60 frames a second this countdown would take more than 200 days, so no decision
        // disturbs a test unless it lowers the value itself.
        boss->cnt_next_ataque = 1 << 30;
        return boss;
    }

    // Frames until the predicate holds (at most limit).
    template <class F> int hasta(F done, int limit = 400)
    {
        // If the predicate never holds, the limit comes back like an ordinary count and nothing
        // fails here, so callers must check the outcome themselves.
        int frames = 0;
        while (!done() && frames < limit) {
            step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(MonstruoFinal3ComponentTest, WalksLeftFirstAndChangesLevelAtEachEndAlternately)
{
    auto boss = enCombate();
    const double suelo = boss->posY;
    EXPECT_EQ(boss->_container->parent(), scene->containerJefes);
    EXPECT_EQ(boss->stateMachine().currentState(), boss->moverState);
    EXPECT_FALSE(boss->empezar);
    EXPECT_EQ(boss->direccion, -1);
    EXPECT_EQ(boss->_container->scaleX(), 1.0);
    const double x = boss->posX;
    step();
    // Three pixels a frame, to the left.
    EXPECT_EQ(boss->posX, x - 3.0);

    hasta([&] { return boss->moviendoArriba; });
    // The end is met exactly although the steps do not divide the distance: from 600, step 166
    // reaches 102 and the next would give 99, so the position is held at 100.
    EXPECT_EQ(boss->posX, MIN_X);
    EXPECT_EQ(boss->direccion, 1);
    EXPECT_EQ(boss->_container->scaleX(), -1.0);
    EXPECT_EQ(boss->mParticleSystem->scaleX(), -1.0);
    EXPECT_EQ(boss->posicion, 2);
    // The level change takes half a second; the walk goes on meanwhile.
    EXPECT_NEAR(hasta([&] { return !boss->moviendoArriba; }), 30, 1);
    // Up is towards smaller y, so the upper level is 150 less than the ground.
    EXPECT_EQ(boss->posY, suelo - 150.0);
    // Thirty frames at 3 pixels make about 90, which proves that the walk was not paused by the
    // rise.
    EXPECT_GT(boss->posX, MIN_X + 80);

    hasta([&] { return boss->moviendoArriba; });
    EXPECT_EQ(boss->posX, MAX_X);
    EXPECT_EQ(boss->direccion, -1);
    EXPECT_EQ(boss->_container->scaleX(), 1.0);
    EXPECT_EQ(boss->posicion, 1);
    hasta([&] { return !boss->moviendoArriba; });
    EXPECT_EQ(boss->posY, suelo);
}

TEST_F(MonstruoFinal3ComponentTest, DecidesAChargeOrASummonButNotWhileItChangesLevel)
{
    auto boss = enCombate();
    // A draw from 600 up summons when the third number is 0 but charges when it is 2; lower draws
    // charge anyway.
    const Decision<MonstruoFinal3Component> casos[] = {
        {0, 599, 0, 0, &MonstruoFinal3Component::atacar1State},
        {600, 1000, 0, 1, &MonstruoFinal3Component::atacar2State},
        {600, 1000, 2, 2, &MonstruoFinal3Component::atacar1State},
    };
    for (const auto& c : casos) {
        boss->posX = 500.0;
        boss->stateMachine().changeState(boss->moverState);
        // The state change leaves the clip alone, and a charge clip left from the previous case
        // could hold the countdown, so the walk clip is set by hand.
        boss->ponerAnimacion(MonstruoFinal3Component::MOVER);
        expectDecision(*boss, c);
    }

    // At an end the level change holds the countdown's decision until it is over.
    boss->posX = MIN_X + 2;
    boss->direccion = -1;
    boss->stateMachine().changeState(boss->moverState);
    boss->ponerAnimacion(MonstruoFinal3Component::MOVER);
    boss->cnt_next_ataque = 1;
    step();
    EXPECT_TRUE(boss->moviendoArriba);
    const int frames = hasta([&] { return boss->stateMachine().currentState() != boss->moverState; });
    // The decision comes about when the half-second level change ends, so it is postponed and not
    // lost.
    EXPECT_NEAR(frames, 30, 2);
    EXPECT_FALSE(boss->moviendoArriba);
}

TEST_F(MonstruoFinal3ComponentTest, ChargesPastTheFarSideOfTheMiddleThenComesBackToTheEndAndTurns)
{
    auto boss = enCombate();
    for (const double desde : {200.0, 400.0, 650.0}) {
        boss->posX = desde;
        // The previous pass lowered the countdown to 1; raising it again keeps a new decision from
        // cutting in.
        boss->cnt_next_ataque = 1 << 30;
        boss->stateMachine().changeState(boss->atacar1State);
        // Here the tie goes left: from exactly 400 the boss charges towards the left end.
        const bool derecha = desde < CENTRO;
        EXPECT_EQ(boss->direccion, derecha ? 1 : -1) << desde;
        EXPECT_EQ(boss->_container->scaleX(), derecha ? -1.0 : 1.0) << desde;
        EXPECT_EQ(boss->currentAnimation(), boss->_atacar1);
        // 12 pixels a frame from the wind-up's first frame.
        step();
        EXPECT_EQ(boss->posX, desde + (derecha ? 12.0 : -12.0));

        hasta([&] { return boss->stateMachine().currentState() != boss->atacar1State; });
        const int fin = derecha ? MAX_X : MIN_X;
        const double mas = derecha ? boss->posX - fin : fin - boss->posX;
        // The charge runs past the end by 3 to 15 pixels, that is, at least 3 plus less than one
        // 12-pixel step. From 650 going left, step 46 reaches 98, just 2 past, so step 47 takes it
        // to 86, 14 past.
        EXPECT_GE(mas, 3.0) << desde;
        EXPECT_LT(mas, 15.0) << desde;
        EXPECT_EQ(boss->currentAnimation(), boss->_atacar1Volver);

        // It stands while the charge-end clip plays, and its countdown waits.
        const double parado = boss->posX;
        boss->cnt_next_ataque = 1;
        step(5);
        EXPECT_EQ(boss->posX, parado);
        EXPECT_EQ(boss->stateMachine().currentState(), boss->moverState);
        // The return of the walk clip marks the moment the boss is put back exactly on the end,
        // turned round and sent to the other level, as in an ordinary walk.
        hasta([&] { return boss->currentAnimation() == boss->_mover; });
        EXPECT_EQ(boss->posX, fin) << desde;
        EXPECT_EQ(boss->direccion, derecha ? -1 : 1) << desde;
        EXPECT_TRUE(boss->moviendoArriba);
        hasta([&] { return !boss->moviendoArriba; });
        boss->stateMachine().changeState(boss->moverState);
    }
}

TEST_F(MonstruoFinal3ComponentTest, TheWindUpHandsOverToTheChargeLoopAndTheBeamBoxNarrowsWhileCharging)
{
    auto boss = enCombate();
    // Reads the current clip at every call, so the same expression follows the change from walk to
    // wind-up to loop.
    const auto clip = [&] { return boss->currentAnimation()->getBounds(scene.get()); };
    auto bounds = *boss->getBounds();
    // The box is inset 40 on the left and 30 on the right, since 70 comes off the width, and 50 at
    // the top and bottom. A clip 200 wide would give a box 130 wide.
    EXPECT_DOUBLE_EQ(bounds.x, clip().x + 40.0);
    EXPECT_DOUBLE_EQ(bounds.width, clip().width - 70.0);
    EXPECT_DOUBLE_EQ(bounds.y, clip().y + 50.0);
    EXPECT_DOUBLE_EQ(bounds.height, clip().height - 100.0);

    // Starting near the left end makes the charge go right with the whole arena ahead: at 12
    // pixels a frame it needs 49 steps to reach 708, past the end.
    boss->posX = MIN_X + 20;
    boss->stateMachine().changeState(boss->atacar1State);
    bounds = *boss->getBounds();
    EXPECT_DOUBLE_EQ(bounds.width, clip().width - 100.0);
    const int windUp = static_cast<int>(boss->_atacar1->totalTime() * 60.0);
    step(windUp - 1);
    EXPECT_EQ(boss->currentAnimation(), boss->_atacar1);
    step(3);
    EXPECT_EQ(boss->currentAnimation(), boss->_atacar1Bucle);
    EXPECT_DOUBLE_EQ(boss->getBounds()->width, clip().width - 100.0);
}

TEST_F(MonstruoFinal3ComponentTest, TouchesByItsChargeBoxOrItsWalkBox)
{
    auto boss = enCombate();
    // With no state running, nothing walks or charges the boss away from the offsets set below.
    boss->stateMachine().changeState(nullptr);
    struct Caso {
        bool carga;
        double dx;
        // The hero's height above the boss's centre.
        double arriba;
        bool golpea;
    };
    // Charging, the box reaches less than 120 to either side and covers heights strictly between
    // 20 and 140, so a hero level with the boss's centre is missed. Walking, it reaches less than
    // 50 sideways and covers heights from -130 to 150, ends excluded.
    const Caso casos[] = {
        {true, 119.0, 80.0, true},  {true, -119.0, 80.0, true}, {true, 120.0, 80.0, false},
        {true, 0.0, 21.0, true},    {true, 0.0, 20.0, false},   {true, 0.0, 139.0, true},
        {true, 0.0, 140.0, false},  {true, 0.0, 0.0, false},    {false, 49.0, 0.0, true},
        {false, -49.0, 0.0, true},  {false, 50.0, 0.0, false},  {false, 0.0, 149.0, true},
        {false, 0.0, 150.0, false}, {false, 0.0, -129.0, true}, {false, 0.0, -130.0, false},
    };
    for (const auto& c : casos) {
        boss->ponerAnimacion(MonstruoFinal3Component::MOVER);
        if (c.carga) {
            boss->ponerAnimacion(MonstruoFinal3Component::ATACAR1);
            // The loop clip is chosen when ATACAR1 is asked for after the wind-up has finished, so
            // the clip is run to its end and the animation requested a second time.
            boss->_atacar1->advanceTime(boss->_atacar1->totalTime());
            boss->ponerAnimacion(MonstruoFinal3Component::ATACAR1);
            ASSERT_EQ(boss->currentAnimation(), boss->_atacar1Bucle);
        }
        step(30);
        healHero();
        const double hx = heroX();
        boss->posX = mapX(hx + c.dx);
        // y grows downwards, so adding arriba puts the boss below the hero, leaving the hero that
        // much above its centre.
        boss->posY = mapY(heroY() + c.arriba);
        step();
        EXPECT_EQ(prota->vidas, c.golpea ? 4 : 5) << c.carga << " " << c.dx << " " << c.arriba;
        if (c.golpea && c.dx != 0.0) {
            step(5);
            EXPECT_EQ(heroX() < hx, c.dx > 0.0) << c.dx;
        }
    }
}

TEST_F(MonstruoFinal3ComponentTest, DyingInAChargeOrALevelChangeItStopsWhereItIs)
{
    auto boss = enCombate();
    boss->posX = 200.0;
    boss->stateMachine().changeState(boss->atacar1State);
    step(3);
    // With one life left, a single hit kills.
    boss->life = 1;
    boss->hit();
    EXPECT_TRUE(boss->removing());
    EXPECT_EQ(boss->currentAnimation(), boss->_morir);
    const double x = boss->posX;
    step(20);
    EXPECT_EQ(boss->posX, x);

    auto otro = enCombate();
    otro->posX = MIN_X + 2;
    // One step from 102 crosses the left end and starts the rise.
    step();
    ASSERT_TRUE(otro->moviendoArriba);
    step(10);
    const double y = otro->posY;
    otro->life = 1;
    otro->hit();
    // Ten of the rise's 30 frames have passed, so 40 more would finish it if death did not cancel
    // it.
    step(40);
    EXPECT_EQ(otro->posY, y);
    EXPECT_EQ(otro->currentAnimation(), otro->_morir);
}

} // namespace
} // namespace game
