/*
 * Checks a painting that picks its picture at random, plays its clip once when the hero comes
 * near, and leaves at the left of the screen. Each test places paintings by screen coordinates,
 * steps the arena and reads the clip, the vista flag and the state machine. Nearness is changed by
 * moving the painting's posX, never the hero, since only the distance between them matters here.
 */
#include "game/Components/Pizarra/PizarraComponent.hpp"

#include "game/Components/ProtaComponente.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/support/BossArena.hpp"
#include "kit/utils/Random/BRandom.hpp"
#include "platform/display/MovieClip.hpp"

#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace game {
namespace {

class PizarraComponentTest : public test::BossArena {
protected:
    // A painting, dormant, its top-left corner at the screen point (x, y).
    std::shared_ptr<PizarraComponent> cuadro(double x, double y)
    {
        // Screen points become map points first; S is then taken off y because the constructor
        // expects it relative to the spawn camera.
        const int S = scene->spawnCameraY();
        return dormant(std::make_shared<PizarraComponent>(static_cast<int>(mapX(x)),
                                                          static_cast<int>(mapY(y)) - S, *scene, S));
    }
};

TEST_F(PizarraComponentTest, PicksOneOfFivePicturesByADrawFromZeroToAThousand)
{
    const std::pair<int, std::string> limites[] = {
        {0, "cuadro_a"},   {199, "cuadro_a"}, {200, "cuadro_b"}, {399, "cuadro_b"}, {400, "cuadro_c"},
        {599, "cuadro_c"}, {600, "cuadro_d"}, {799, "cuadro_d"}, {800, "cuadro_e"}, {1000, "cuadro_e"}};
    for (const auto& [n, prefijo] : limites) {
        EXPECT_EQ(PizarraComponent::prefijoCuadro(n), prefijo) << n;
    }
    std::map<std::string, int> veces;
    for (int n = 0; n <= 1000; ++n) {
        ++veces[PizarraComponent::prefijoCuadro(n)];
    }
    // The draw includes both ends, so there are 1001 possible numbers and the last picture gets
    // the odd one.
    EXPECT_EQ(
        veces,
        (std::map<std::string, int>{
            {"cuadro_a", 200}, {"cuadro_b", 200}, {"cuadro_c", 200}, {"cuadro_d", 200}, {"cuadro_e", 201}}));

    // The painting makes the draw when it is built.
    seedFor([] { return kit::BRandom::getInt(0, 1000) >= 800; });
    // The predicate repeats the constructor's own draw, so this holds only while that draw is the
    // first one the painting makes.
    EXPECT_EQ(std::string(cuadro(700.0, 100.0)->cuadro), "cuadro_e");
    seedFor([] { return kit::BRandom::getInt(0, 1000) < 200; });
    EXPECT_EQ(std::string(cuadro(700.0, 100.0)->cuadro), "cuadro_a");
}

TEST_F(PizarraComponentTest, StandsStillUntilTheHeroComesWithinAHundredAndFiftyPixelsThenPlaysOnce)
{
    // The limit is strict: 150 pixels away stays still, 149 plays.
    auto lejos = cuadro(heroX() + 150.0, 100.0);
    auto cerca = cuadro(heroX() + 149.0, 100.0);
    EXPECT_FALSE(cerca->_container->isPlaying());
    EXPECT_EQ(cerca->_container->fps(), 8.0);
    EXPECT_FALSE(cerca->_container->loop());
    step(2);
    // The far painting is already on display. Being woken and being seen are separate steps, and
    // only the second starts the clip.
    EXPECT_EQ(lejos->_container->parent(), scene->containerOtros);
    EXPECT_FALSE(lejos->vista);
    EXPECT_EQ(lejos->_container->currentFrame(), 0);
    EXPECT_DOUBLE_EQ(cerca->_container->x(), heroX() + 149.0);
    EXPECT_TRUE(cerca->vista);
    EXPECT_TRUE(cerca->_container->isPlaying());

    // totalTime is in seconds and the game runs 60 frames a second; five more frames leave room
    // for the start.
    step(static_cast<int>(cerca->_container->totalTime() * 60.0) + 5);
    const int ultimo = cerca->_container->numFrames() - 1;
    EXPECT_EQ(cerca->_container->currentFrame(), ultimo);
    // The hero going away and coming back never plays it again.
    cerca->posX += 400.0;
    // The painting is now 549 pixels from the hero, well out of reach, before it is brought back
    // to 149.
    step(5);
    cerca->posX -= 400.0;
    step(30);
    EXPECT_EQ(cerca->_container->currentFrame(), ultimo);
    EXPECT_EQ(prota->vidas, 5);
}

TEST_F(PizarraComponentTest, LeavesOnceItsLeftEdgeIsPastMinusOneHundredAndFifty)
{
    auto pintura = cuadro(-150.0, 100.0);
    step(2);
    EXPECT_FALSE(pintura->removeMe());
    // At exactly -150 it stays, and one pixel further it goes. The first frame marks it; the
    // second takes it off the display and leaves the state machine without a state.
    pintura->posX -= 1.0;
    step();
    EXPECT_TRUE(pintura->removeMe());
    step();
    EXPECT_EQ(pintura->_container->parent(), nullptr);
    EXPECT_EQ(pintura->stateMachine().currentState(), nullptr);
}

} // namespace
} // namespace game
