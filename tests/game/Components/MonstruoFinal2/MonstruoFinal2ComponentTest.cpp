/*
 * Covers a necromancer boss that stands idle facing the hero, then walks, calls down a bolt or
 * summons. Each test puts the boss in a fighting arena, sets its position or state by hand, and
 * steps the scene until the state machine returns to idle or makes its choice. Position matters to
 * the walk, whose direction depends on which half of the arena the boss is in.
 */
#include "game/Components/MonstruoFinal2/MonstruoFinal2Component.hpp"

#include "game/Components/MonstruoFinal2/RayoMonstruo2.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/support/BossArena.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "platform/display/MovieClip.hpp"

#include <memory>

#include <gtest/gtest.h>

namespace game {
namespace {

// The arena's ends, map pixels.
constexpr int MIN_X = 100;
constexpr int MAX_X = 700;

class MonstruoFinal2ComponentTest : public test::BossArena {
protected:
    // A necromancer at map x, 200 pixels above the hero (out of his reach), in the arena
    // [100, 700], fighting.
    std::shared_ptr<MonstruoFinal2Component> enCombate(double x)
    {
        // The height goes in relative to the spawn camera, with S beside it, while x and the
        // arena's ends are plain map pixels.
        const int S = scene->spawnCameraY();
        auto boss = dormant(std::make_shared<MonstruoFinal2Component>(
            static_cast<int>(x), static_cast<int>(mapY(heroY() - 200.0)) - S, MIN_X, MAX_X, *scene, S));
        fight(*boss);
        return boss;
    }
};

TEST_F(MonstruoFinal2ComponentTest, IdleItFacesTheHero)
{
    auto boss = enCombate(mapX(heroX()) + 200.0);
    EXPECT_EQ(boss->stateMachine().currentState(), boss->quietoState);
    EXPECT_EQ(boss->_container->scaleX(), 1.0);
    boss->posX = mapX(heroX()) - 200.0;
    step();
    // Idle is entered afresh before the facing is read, now that the boss stands to the hero's
    // left.
    boss->stateMachine().changeState(boss->quietoState);
    EXPECT_EQ(boss->_container->scaleX(), -1.0);
}

TEST_F(MonstruoFinal2ComponentTest, DecidesAWalkABoltOrASummonOnlyWhileFewerThanTwoMinionsAreOut)
{
    auto boss = enCombate(650.0);
    // A draw from 666 up summons when the third number is 1, but becomes the bolt attack when it
    // is 2; the bolt also has its own range, 200 to 665.
    const Decision<MonstruoFinal2Component> casos[] = {
        {0, 199, 0, 0, &MonstruoFinal2Component::moverState},
        {200, 665, 0, 0, &MonstruoFinal2Component::atacar1State},
        {666, 1000, 1, 2, &MonstruoFinal2Component::atacar2State},
        {666, 1000, 2, 2, &MonstruoFinal2Component::atacar1State},
    };
    for (const auto& c : casos) {
        // A case that chose to walk may have moved the boss, so it is put back.
        boss->posX = 650.0;
        boss->stateMachine().changeState(boss->quietoState);
        expectDecision(*boss, c);
    }
}

TEST_F(MonstruoFinal2ComponentTest, AWalkEndsJustPastAPointNearTheFarEndOfTheArena)
{
    auto boss = enCombate(650.0);
    // From the middle (400) or left of it the walk goes right; right of it, left.
    for (const double desde : {120.0, 400.0, 401.0, 690.0}) {
        boss->posX = desde;
        boss->stateMachine().changeState(boss->moverState);
        // The middle is (100 + 700) / 2 = 400, and the tie goes right: 400 walks right, 401 walks
        // left.
        const bool derecha = desde <= 400.0;
        EXPECT_EQ(boss->currentAnimation(), boss->_mover);
        EXPECT_EQ(boss->direccion, derecha ? 1 : -1);
        EXPECT_EQ(boss->_container->scaleX(), derecha ? -1.0 : 1.0);
        // The goal is drawn from the last 100 pixels before the far end: 600 to 700 going right,
        // 100 to 200 going left.
        if (derecha) {
            EXPECT_GE(boss->destinoX, MAX_X - 100);
            EXPECT_LE(boss->destinoX, MAX_X);
        } else {
            EXPECT_GE(boss->destinoX, MIN_X);
            EXPECT_LE(boss->destinoX, MIN_X + 100);
        }
        // The cap keeps a walk that never arrives from hanging the test; the state check that
        // follows then reports it.
        for (int i = 0; i < 300 && boss->stateMachine().currentState() == boss->moverState; ++i) {
            step();
        }
        ASSERT_EQ(boss->stateMachine().currentState(), boss->quietoState) << desde;
        // Measured along the walk, so it is positive on either side once the goal is passed. The
        // boss is not snapped back to destinoX: it stops up to 4 pixels beyond it.
        const double pasado = derecha ? boss->posX - boss->destinoX : boss->destinoX - boss->posX;
        EXPECT_GT(pasado, 0.0) << desde;
        EXPECT_LE(pasado, 4.0) << desde;
    }
}

TEST_F(MonstruoFinal2ComponentTest, ItsBoltAttackCallsTheBoltDownWhenTheClipEnds)
{
    auto boss = enCombate(650.0);
    boss->stateMachine().changeState(boss->atacar1State);
    EXPECT_EQ(boss->currentAnimation(), boss->_atacar1);
    const int frames = static_cast<int>(boss->_atacar1->totalTime() * 60.0);
    // Stops two frames short of the clip's end, when the bolt must not have sounded yet; four more
    // steps carry it past the end.
    step(frames - 2);
    EXPECT_EQ(timesPlayed(Global::sRayo), 0);
    step(4);
    EXPECT_EQ(timesPlayed(Global::sRayo), 1);
    EXPECT_NE(std::dynamic_pointer_cast<RayoMonstruo2>(scene->componentsCollection.back()), nullptr);
    EXPECT_EQ(boss->stateMachine().currentState(), boss->quietoState);
}

} // namespace
} // namespace game
