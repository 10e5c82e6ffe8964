/*
 * Follows a cup from dormant to floating to spilt, and off the left of the screen. Cups are placed
 * by the screen position of their centre, and the tests read the state machine and the current
 * clip together, since the two must change as one. The cup is scenery: it costs the hero no life,
 * and neither hits nor kills affect it.
 */
#include "game/Components/Taza/TazaComponent.hpp"

#include "game/Components/ProtaComponente.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/support/BossArena.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "platform/display/MovieClip.hpp"

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

namespace game {
namespace {

class TazaComponentTest : public test::BossArena {
protected:
    // A cup, dormant, its centre at the screen point (x, y).
    std::shared_ptr<TazaComponent> taza(double x, double y)
    {
        // The constructor wants whole map pixels, with y counted from the spawn camera.
        const int S = scene->spawnCameraY();
        return dormant(std::make_shared<TazaComponent>(static_cast<int>(mapX(x)),
                                                       static_cast<int>(mapY(y)) - S, *scene, S));
    }

    bool activa(const Component& c) const
    {
        const auto& list = scene->componentsCollection;
        // Compares addresses, so it tells whether this very cup is in play and not just one like
        // it.
        return std::any_of(list.begin(), list.end(), [&](const auto& e) { return e.get() == &c; });
    }
};

TEST_F(TazaComponentTest, WakesFloatingAsItsCentreComesWithinNineHundredPixels)
{
    auto lejos = taza(900.0, 200.0);
    // The limit is strict: at 900 the cup stays dormant and off the display, at 899 it wakes in
    // its floating state.
    auto cerca = taza(899.0, 200.0);
    step();
    EXPECT_FALSE(lejos->active);
    EXPECT_EQ(lejos->_container->parent(), nullptr);
    EXPECT_TRUE(cerca->active);
    EXPECT_TRUE(activa(*cerca));
    EXPECT_EQ(cerca->_container->parent(), scene->containerOtros);
    EXPECT_EQ(cerca->stateMachine().currentState(), cerca->levitarState);
    EXPECT_EQ(cerca->currentAnimation(), cerca->_levitar);
    EXPECT_TRUE(cerca->_levitar->loop());
    // Shifting the clip left by half its width makes the container's x the cup's centre, which the
    // distance checks depend on.
    EXPECT_DOUBLE_EQ(cerca->_levitar->x(), -cerca->_levitar->width() / 2.0);
}

TEST_F(TazaComponentTest, SpillsOnceForGoodWhenTheHerosCentrePassesWithinThirtyPixelsAtAnyHeight)
{
    // Only the sideways distance counts: 29 pixels spills even 300 above him, while 30 does not at
    // his own height.
    const struct {
        double dx;
        double dy;
        bool derrama;
    } casos[] = {{29.0, -300.0, true},
                 {-29.0, 0.0, true},
                 {0.0, -500.0, true},
                 {30.0, 0.0, false},
                 {-30.0, -20.0, false}};
    for (const auto& c : casos) {
        auto cup = taza(heroX() + c.dx, heroY() + c.dy);
        step(2);
        EXPECT_EQ(cup->currentAnimation(), c.derrama ? cup->_derramar : cup->_levitar) << c.dx << " " << c.dy;
        EXPECT_EQ(cup->stateMachine().currentState(), c.derrama ? cup->derramarState : cup->levitarState);
        if (c.derrama) {
            // The hero staying near does not restart it; it rests on its last frame.
            step(60);
            EXPECT_EQ(cup->currentAnimation(), cup->_derramar);
            EXPECT_TRUE(cup->_derramar->isComplete());
            EXPECT_EQ(cup->_derramar->currentFrame(), cup->_derramar->numFrames() - 1);
        }
        EXPECT_EQ(prota->vidas, 5);
        // Clears the cup away, so that cups do not pile up in the arena from case to case.
        cup->setRemoveMe(true);
    }
}

TEST_F(TazaComponentTest, ScrolledOffTheLeftBeforeTheHeroCameItLeavesUnspilt)
{
    auto cup = taza(-80.0, heroY() - 200.0);
    step(2);
    EXPECT_FALSE(cup->removeMe());
    // The beam and every kill leave it alone: it stays in play, floating, and is never dying.
    EXPECT_FALSE(cup->getBounds());
    // Neither call may mark the cup, change its clip or move it to another state; the checks after
    // the next frame cover all three.
    cup->hit();
    cup->matar();
    step();
    EXPECT_FALSE(cup->removeMe());
    EXPECT_TRUE(activa(*cup));
    EXPECT_EQ(cup->currentAnimation(), cup->_levitar);
    EXPECT_EQ(cup->stateMachine().currentState(), cup->levitarState);

    // At -80 it stays and at -81 it goes. It leaves with the floating clip still current, so
    // scrolling off does not count as a spill.
    cup->posX -= 1.0;
    step();
    EXPECT_TRUE(cup->removeMe());
    EXPECT_EQ(cup->currentAnimation(), cup->_levitar);
    step();
    EXPECT_FALSE(activa(*cup));
    EXPECT_EQ(cup->_container->parent(), nullptr);
}

} // namespace
} // namespace game
