/*
 * Exercises a boss ship that hovers on four points and, when its countdown runs out, draws between
 * throwing a minion, firing a ball and gliding to another point. The tests force states directly,
 * or seed the random generator so that the boss's own draws come out as wanted. Seeding works by
 * repeating those draws in the same order, so a draw added, removed or reordered in the boss
 * breaks these tests. Position, facing and countdown are linked, since a glide freezes the last
 * two until it lands.
 */
#include "game/Components/MonstruoFinal1/MonstruoFinal1Component.hpp"

#include "game/Assets.hpp"
#include "game/Components/MonstruoFinal1/BolaMonstruoFinal1Component.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/support/BossArena.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "kit/utils/Random/BRandom.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Texture.hpp"

#include <memory>

#include <gtest/gtest.h>

namespace game {
namespace {

class MonstruoFinal1ComponentTest : public test::BossArena {
protected:
    // A ship spawned at the screen point (715, 300 above the hero): its four points all on screen
    // and out of the hero's reach.
    std::shared_ptr<MonstruoFinal1Component> hacer()
    {
        // S is subtracted from the map y and also passed by itself, because the constructor takes
        // the height relative to the spawn camera.
        const int S = scene->spawnCameraY();
        return dormant(std::make_shared<MonstruoFinal1Component>(
            static_cast<int>(mapX(715.0)), static_cast<int>(mapY(heroY() - 300.0)) - S, *scene, S));
    }

    std::shared_ptr<MonstruoFinal1Component> enCombate()
    {
        auto boss = hacer();
        fight(*boss);
        return boss;
    }
};

TEST_F(MonstruoFinal1ComponentTest, StartsOnPointOneOrTwoFacingLeftAndHoversOnFourPoints)
{
    int enUno = 0;
    int enDos = 0;
    // The starting point is drawn at random, so twenty ships are built to see both. If the two are
    // equally likely, all twenty agree about once in 500,000 runs.
    for (int i = 0; i < 20; ++i) {
        auto boss = hacer();
        ASSERT_TRUE(boss->currentPos == 1 || boss->currentPos == 2);
        (boss->currentPos == 1 ? enUno : enDos)++;
        EXPECT_EQ(boss->_container->scaleX(), 1.0);
        EXPECT_EQ(boss->posX, boss->currentPos == 1 ? boss->pos1X : boss->pos2X);
        EXPECT_EQ(boss->posY, boss->currentPos == 1 ? boss->pos1Y : boss->pos2Y);
    }
    EXPECT_GT(enUno, 0);
    EXPECT_GT(enDos, 0);

    auto boss = hacer();
    struct Punto {
        int pos;
        int dx;
        int dy;
        double facing;
    };
    // The points form a rectangle 630 wide and 150 high, numbered down the right side and then up
    // the left. On both sides the ship faces inwards, which is scale 1 on the right and -1 on the
    // left.
    const Punto puntos[] = {{1, 0, 0, 1.0}, {2, 0, 150, 1.0}, {3, -630, 150, -1.0}, {4, -630, 0, -1.0}};
    for (const auto& p : puntos) {
        boss->colocarPosicion(p.pos);
        EXPECT_EQ(boss->currentPos, p.pos);
        EXPECT_EQ(boss->posX, boss->pos1X + p.dx) << p.pos;
        EXPECT_EQ(boss->posY, boss->pos1Y + p.dy) << p.pos;
        EXPECT_EQ(boss->_container->scaleX(), p.facing) << p.pos;
    }
}

TEST_F(MonstruoFinal1ComponentTest, GlidesToThePointItsTableGivesForTheDraw)
{
    auto boss = hacer();
    // Rows: from points 1 to 4; columns: a draw below 333, from 333 to 665, from 666.
    const int destinos[4][3] = {{2, 3, 4}, {1, 3, 4}, {2, 1, 4}, {2, 3, 1}};
    const std::pair<int, int> columnas[] = {{0, 332}, {333, 665}, {666, 1000}};
    for (int desde = 1; desde <= 4; ++desde) {
        for (int c = 0; c < 3; ++c) {
            boss->colocarPosicion(desde);
            // The predicate repeats the draws deslizar makes: first the new countdown, whose value
            // is ignored here, then the destination. Leaving out the first would shift the
            // sequence and test the wrong number.
            seedFor([&] {
                kit::BRandom::getInt(40, 80);
                const int r = kit::BRandom::getInt(0, 1000);
                return r >= columnas[c].first && r <= columnas[c].second;
            });
            boss->deslizar();
            EXPECT_EQ(boss->currentPos, destinos[desde - 1][c]) << desde << " " << c;
        }
    }
}

TEST_F(MonstruoFinal1ComponentTest, AGlideTakesSixSecondsWithoutDecisionsAndTurnsOnlyOnArrival)
{
    auto boss = enCombate();
    boss->colocarPosicion(3);
    // The idle state's decision (a glide), the new countdown, then the destination column (to 1).
    boss->cnt_next_ataque = 1;
    // Three draws are matched in order: 800 or more chooses the glide, the second resets the
    // countdown, and 333 to 665 sends a ship on point 3 to point 1.
    seedFor([] {
        const bool glide = kit::BRandom::getInt(0, 1000) >= 800;
        kit::BRandom::getInt(40, 80);
        const int r2 = kit::BRandom::getInt(0, 1000);
        return glide && r2 >= 333 && r2 <= 665;
    });
    step();
    EXPECT_TRUE(boss->moviendose);
    // currentPos names the destination from the first frame of the glide, so while moviendose is
    // set it does not tell where the ship is.
    EXPECT_EQ(boss->currentPos, 1);
    const int cuenta = boss->cnt_next_ataque;
    // Half of the 360 frames that six seconds take at 60 a second: the ship is between the two
    // sides, still facing as it did on point 3, with its countdown frozen.
    step(180);
    EXPECT_EQ(boss->cnt_next_ataque, cuenta);
    EXPECT_EQ(boss->_container->scaleX(), -1.0);
    EXPECT_GT(boss->posX, boss->pos3X);
    EXPECT_LT(boss->posX, boss->pos1X);
    EXPECT_EQ(boss->stateMachine().currentState(), boss->quietoState);
    // One deciding step and 180 more have already run. The limit of 400 stops the loop if the
    // glide never lands, and the frame check below then fails.
    int frames = 181;
    while (boss->moviendose && frames < 400) {
        step();
        ++frames;
    }
    EXPECT_NEAR(frames, 360, 2);
    EXPECT_EQ(boss->posX, boss->pos1X);
    EXPECT_EQ(boss->posY, boss->pos1Y);
    EXPECT_EQ(boss->_container->scaleX(), 1.0);
    // The landing comes before the frame's update, whose countdown resumes at once.
    EXPECT_EQ(boss->cnt_next_ataque, cuenta - 1);
}

TEST_F(MonstruoFinal1ComponentTest, DecidesAThrowOnlyWhileFewerThanTwoMinionsAreOut)
{
    auto boss = enCombate();
    // The first two numbers bound the draw and the third decides whether a throw is allowed: a
    // draw of 300 throws while it is 0 or 1, and fires a ball once it is 2.
    const Decision<MonstruoFinal1Component> casos[] = {
        {0, 599, 0, 1, &MonstruoFinal1Component::atacar2State},
        {0, 599, 1, 2, &MonstruoFinal1Component::atacar2State},
        {0, 599, 2, 2, &MonstruoFinal1Component::atacar1State},
        {600, 799, 0, 0, &MonstruoFinal1Component::atacar1State},
        {800, 1000, 0, 0, &MonstruoFinal1Component::quietoState},
    };
    for (const auto& c : casos) {
        // Every case starts from idle, since the previous one left the boss in the state it chose.
        boss->stateMachine().changeState(boss->quietoState);
        expectDecision(*boss, c);
    }
    // The last draw glides.
    EXPECT_TRUE(boss->moviendose);
}

TEST_F(MonstruoFinal1ComponentTest, ThrowsBetweenTheTwoHalvesOfItsThrowClipBesideItsFacing)
{
    auto boss = enCombate();
    // The eight textures are split five and three: frame 4 of the first half is texture 4, and the
    // second half starts at texture 5 and ends at 7. The minion is released where the two clips
    // meet.
    const auto lanzar =
        Assets::getTextures("Monstruo_Final_1_Sheet_BMP", "Monstruo_Final_1_Sheet_XML", "atacar_b");
    ASSERT_EQ(lanzar.size(), 8U);
    ASSERT_EQ(boss->_atacar2_1->numFrames(), 5);
    ASSERT_EQ(boss->_atacar2_2->numFrames(), 3);
    EXPECT_EQ(boss->_atacar2_1->fps(), 10.0);
    EXPECT_EQ(boss->_atacar2_2->fps(), 10.0);
    boss->_atacar2_1->setCurrentFrame(4);
    EXPECT_EQ(boss->_atacar2_1->texture()->rootRegion(), lanzar[4]->rootRegion());
    boss->_atacar2_2->setCurrentFrame(0);
    EXPECT_EQ(boss->_atacar2_2->texture()->rootRegion(), lanzar[5]->rootRegion());
    boss->_atacar2_2->setCurrentFrame(2);
    EXPECT_EQ(boss->_atacar2_2->texture()->rootRegion(), lanzar[7]->rootRegion());

    for (const int punto : {1, 3}) {
        boss->colocarPosicion(punto);
        // Emptied so that the size checked below counts this throw alone.
        scene->lanzadosComponentCollection.clear();
        boss->stateMachine().changeState(boss->atacar2State);
        EXPECT_EQ(boss->currentAnimation(), boss->_atacar2_1);
        // Five frames at 10 a second: the first half ends after half a second.
        step(29);
        EXPECT_TRUE(scene->lanzadosComponentCollection.empty());
        step(2);
        ASSERT_EQ(scene->lanzadosComponentCollection.size(), 1U) << punto;
        EXPECT_EQ(boss->currentAnimation(), boss->_atacar2_2);
        // Left of the ship on points 1 and 2, right of it on 3 and 4.
        const auto& minion = scene->lanzadosComponentCollection.front();
        const double junto = punto == 1 ? -20.0 : 20.0;
        EXPECT_NEAR(minion->x(), boss->posX + junto - scene->cameraX(), 6.0) << punto;
        // Three frames at 10 a second last 18 steps; 20 see the second half out and the return to
        // idle.
        step(20);
        EXPECT_EQ(boss->stateMachine().currentState(), boss->quietoState);
    }
}

TEST_F(MonstruoFinal1ComponentTest, TheBallLeavesTwentyPixelsLeftOfAndAboveTheShipWhateverItsFacing)
{
    auto boss = enCombate();
    // One point from each side: the ship faces opposite ways on 2 and 4, yet the ball's offset
    // stays (-20, -20), unlike the minion's, which changes side.
    for (const int punto : {2, 4}) {
        boss->colocarPosicion(punto);
        boss->stateMachine().changeState(boss->atacar1State);
        ASSERT_FALSE(scene->componentsCollection.empty());
        auto bola =
            std::dynamic_pointer_cast<BolaMonstruoFinal1Component>(scene->componentsCollection.back());
        ASSERT_NE(bola, nullptr) << punto;
        EXPECT_EQ(bola->posX, boss->posX - 20.0) << punto;
        EXPECT_EQ(bola->posY, boss->posY - 20.0) << punto;
        EXPECT_EQ(boss->currentAnimation(), boss->_atacar1);
        bola->setRemoveMe(true);
        // The clip's length in frames, plus two to cover the truncation and the step in which the
        // state changes.
        step(static_cast<int>(boss->_atacar1->totalTime() * 60.0) + 2);
        EXPECT_EQ(boss->stateMachine().currentState(), boss->quietoState);
    }
}

} // namespace
} // namespace game
