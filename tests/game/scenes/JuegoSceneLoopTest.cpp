/*
 * Steps the scene frame by frame and checks what a frame does to its component lists, camera,
 * touch controls and keyboard flags. The loop tests run on a small stage with a flat floor, where
 * fakes placed in the scene's lists write into one shared log, so the order of the calls can be
 * compared. The keyboard tests build stage 2 instead and send key events through the harness. An
 * event takes effect in the scene's state first, so the tests step at least one frame before they
 * look at the hero or the camera.
 */
#include "game/Components/MonedaComponent.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/ControlBtnDisparar.hpp"
#include "game/ControlBtnSaltar.hpp"
#include "game/ControlClasico.hpp"
#include "game/Corazones.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/support/FakeComponent.hpp"
#include "game/support/GameFixture.hpp"
#include "game/support/MiniStage.hpp"
#include "kit/BFPhysics/BFBody.hpp"
#include "kit/BFTiles/TileMap.hpp"
#include "platform/core/Keyboard.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace game {
namespace {

using test::FakeComponent;
using Log = std::vector<std::string>;

// Sixteen rows, of which only the last holds tiles, eighty of them; the rows above stay empty
// strings.
std::vector<std::string> floorStage()
{
    std::vector<std::string> rows(16);
    rows[15] = std::string(80, '=');
    return rows;
}

class JuegoSceneLoopTest : public test::GameFixture {
protected:
    // The screen size is a parameter because the camera's limits depend on it: the wide fixture
    // further down passes 1280 by 720 and keeps the rest of this set-up.
    explicit JuegoSceneLoopTest(int width = 800, int height = 600) : GameFixture(width, height) {}

    void SetUp() override
    {
        scene = test::buildMiniStage(*this, floorStage(), 200, 475);
        // Thirty frames have passed before a test body starts, so tests read positions afresh
        // instead of relying on the start values.
        step(30);
    }

    // Appends a fake to the given list. As the lists are walked from the back, the fake added last
    // is visited first. The caller keeps a pointer too, so it can still look at a fake that the
    // scene has dropped.
    std::shared_ptr<FakeComponent> fake(std::vector<std::shared_ptr<Component>>& list,
                                        const std::string& name)
    {
        auto c = std::make_shared<FakeComponent>(name, log);
        list.push_back(c);
        return c;
    }

    std::shared_ptr<JuegoScene> scene;
    // One log for the fakes of all lists, so that the order between lists shows as well as the
    // order within one.
    std::shared_ptr<Log> log = std::make_shared<Log>();
};

TEST_F(JuegoSceneLoopTest, TheListsAreWalkedFromLastToFirstAndMarkedEntriesRemovedNotUpdated)
{
    auto a = fake(scene->componentsCollection, "A");
    auto b = fake(scene->componentsCollection, "B");
    auto c = fake(scene->inactiveComponentsCollection, "C");
    auto d = fake(scene->inactiveComponentsCollection, "D");
    auto e = fake(scene->lanzadosComponentCollection, "E");
    b->setRemoveMe(true);
    // D, visited before C, marks C: C is removed when the walk reaches it.
    d->onUpdate = [&] { c->setRemoveMe(true); };
    step();
    // Traced: the active list is hero, A, B, so the walk meets B (marked, removed), A, then the
    // hero, who writes nothing here. The dormant list gives D, then C, which D has just marked.
    // The thrown list comes last with E.
    EXPECT_EQ(*log, (Log{"remove B", "update A", "update D", "remove C", "update E"}));
    EXPECT_EQ(scene->componentsCollection.size(), 2u);
    EXPECT_EQ(scene->inactiveComponentsCollection.back(), d);
    // The hero, first in the active list, is updated after the other active components.
    EXPECT_EQ(scene->componentsCollection.front(), scene->prota);
}

TEST_F(JuegoSceneLoopTest, AComponentThatActivatesJoinsTheActiveListForTheNextFrame)
{
    auto c = fake(scene->inactiveComponentsCollection, "C");
    auto d = fake(scene->inactiveComponentsCollection, "D");
    bool once = true;
    // std::exchange returns the old value and stores false, so D activates on its first update
    // only. Its update in the second frame, now from the active list, leaves the lists alone.
    d->onUpdate = [&] {
        if (std::exchange(once, false)) {
            scene->setActiveComponent(*d);
        }
    };
    step();
    // D is logged once although it ends the frame in the active list: that list had already been
    // walked when D moved, and C is still reached after D has left the dormant one.
    EXPECT_EQ(*log, (Log{"update D", "update C"}));
    EXPECT_EQ(scene->componentsCollection.back(), d);
    EXPECT_EQ(scene->inactiveComponentsCollection.size(), 1u);
    log->clear();
    step();
    // The same log for another reason: D now comes first because the active list is walked before
    // the dormant one.
    EXPECT_EQ(*log, (Log{"update D", "update C"}));
}

TEST_F(JuegoSceneLoopTest, DropsMadeDuringTheActiveWalkRunInTheSameFrame)
{
    auto a = fake(scene->componentsCollection, "A");
    std::shared_ptr<MonedaComponent> drop;
    a->onUpdate = [&] {
        if (!drop) {
            scene->addMoneda(1, 400, 300);
            drop = std::dynamic_pointer_cast<MonedaComponent>(scene->inactiveComponentsCollection.back());
        }
    };
    step();
    ASSERT_NE(drop, nullptr);
    // The dormant list is walked after the active one, so the coin dropped by A has its first
    // update in this very frame and has already lost one from its duration.
    EXPECT_EQ(drop->cntDuracion, MonedaComponent::MAX_DURACION - 1);
}

TEST_F(JuegoSceneLoopTest, APausedFrameChangesNothing)
{
    auto a = fake(scene->componentsCollection, "A");
    // A scroll speed above zero gives the pause something to stop; with the camera at rest the
    // check below would prove nothing.
    scene->VEL_SCROLL = 2.0;
    step(3);
    scene->ponerPausa();
    ASSERT_TRUE(scene->pausa);
    const int cameraX = scene->cameraX();
    const double heroY = scene->prota->body->getPosY();
    // An upward speed on the body, for the same reason: a hero standing on the floor would keep
    // his height even if the world were stepped.
    scene->prota->body->setLinearVel(0.0, -10.0);
    log->clear();
    step(10);
    EXPECT_EQ(scene->cameraX(), cameraX);
    EXPECT_EQ(scene->prota->body->getPosY(), heroY);
    EXPECT_TRUE(log->empty());
    EXPECT_TRUE(Global::juggler().isPaused());
}

TEST_F(JuegoSceneLoopTest, TheCameraStopsAtTheScrollLimitAndTheBossZoneOpensAFrameLater)
{
    scene->VEL_SCROLL = 2.0;
    // Two pixels short of the limit at two pixels a frame, so a single frame lands exactly on it.
    // Reaching the limit does not yet set llegadoFinal; the next frame does.
    scene->mapa->setCameraX(scene->MAX_SCROLL_X - 2);
    step();
    EXPECT_EQ(scene->cameraX(), scene->MAX_SCROLL_X);
    EXPECT_FALSE(scene->llegadoFinal);
    step();
    EXPECT_TRUE(scene->llegadoFinal);
    EXPECT_EQ(scene->cameraX(), scene->MAX_SCROLL_X);
    // Never past it, even at another speed.
    scene->VEL_SCROLL = 7.0;
    step();
    EXPECT_EQ(scene->cameraX(), scene->MAX_SCROLL_X);
}

TEST_F(JuegoSceneLoopTest, BeforeTheRunOnlyTheHeroIsUpdated)
{
    auto a = fake(scene->componentsCollection, "A");
    auto c = fake(scene->inactiveComponentsCollection, "C");
    // With empezar false the lists are not walked and the camera stands despite its speed. The
    // hero is still updated, which shows in his turning to the left.
    scene->empezar = false;
    scene->VEL_SCROLL = 2.0;
    const int cameraX = scene->cameraX();
    scene->left = true;
    step(10);
    EXPECT_TRUE(log->empty());
    EXPECT_EQ(scene->cameraX(), cameraX);
    EXPECT_EQ(scene->prota->_container->scaleX(), -1.0);
}

TEST_F(JuegoSceneLoopTest, TheRunEndsOnceWhenTheHeroFallsBelowTwentyFiveMetres)
{
    // The world stands still, so the hero stays where he is put.
    scene->fin = true;
    // The body's position is given at thirty pixels to the metre: 25 × 30 = 750 is the limit
    // itself and does not end the run, while 25.01 × 30 = 750.3 does.
    scene->prota->body->setPos(200.0, 25.0 * 30.0);
    step();
    EXPECT_TRUE(scene->empezar);
    EXPECT_EQ(timesPlayed(Global::sCaer), 0);
    scene->prota->body->setPos(200.0, 25.01 * 30.0);
    step();
    EXPECT_FALSE(scene->empezar);
    EXPECT_EQ(Global::currentEstado, Global::GAME_OVER);
    // The first heart changes its frame although vidas stays at 5: the fall ends the run without
    // counting the lives down.
    EXPECT_EQ(scene->corazones->corazon(1)->currentFrame(), 1);
    EXPECT_EQ(scene->prota->vidas, 5);
    EXPECT_EQ(scene->VEL_SCROLL, 0.0);
    // The hero stays below the limit for five more frames, yet the falling sound must not start
    // again.
    step(5);
    EXPECT_EQ(timesPlayed(Global::sCaer), 1);
}

// The loop fixture on a 16:9 screen, where the camera has other start and end heights.
class JuegoSceneWideLoopTest : public JuegoSceneLoopTest {
protected:
    JuegoSceneWideLoopTest() : JuegoSceneLoopTest(1280, 720) {}
};

TEST_F(JuegoSceneWideLoopTest, TheCameraFollowsTwentyEightPixelsAMetreWithinItsClamps)
{
    // 16:9: INIT_CAMERA_Y 311, MAX_CAMERA_Y 331.
    ASSERT_EQ(scene->INIT_CAMERA_Y, 311);
    // Stops the world, so gravity does not move the body between setPos and the camera's reading
    // of it.
    scene->fin = true;
    const double start = scene->initProtaY;
    // Before clamping, the camera stands at 336 - 28 × metres climbed, with 336 = 311 + 25. Five
    // metres up give 336 - 140 = 196, twelve give 0, thirteen would give -28. The result is held
    // between 0 and MAX_CAMERA_Y, so the start itself shows 331 instead of 336.
    const std::pair<double, int> cases[] = {
        {start, 331},       // 311 + 25: below the lowest view
        {start - 1.0, 308}, // one metre up: 28 pixels higher than the start's 336
        {start - 5.0, 196}, //
        {start - 12.0, 0},  // 311 - 336 + 25
        {start - 13.0, 0},  // above the top of the map: clamped
    };
    for (const auto& [bodyY, cameraY] : cases) {
        scene->prota->body->setPos(200.0, bodyY * 30.0);
        step();
        EXPECT_EQ(scene->cameraY(), cameraY) << bodyY;
    }
}

TEST_F(JuegoSceneLoopTest, TheJoystickCountsBeyondItsThresholds)
{
    // At zero this counter does not hold the touch controls back, so the joystick is read from the
    // first frame.
    scene->cntContoles = 0;
    auto& control = *scene->control;
    auto& knob = *control.joystick();
    const double spanX = control.MAX_X_JOYSTICK - control.CENTER_X_JOYSTICK;
    // Measured from the centre to the minimum y, so a positive vertical force means up, as the
    // cases below expect.
    const double spanY = control.MIN_Y_JOYSTICK - control.CENTER_Y_JOYSTICK;
    // The knob's place that gives exactly that force.
    const auto place = [](double centre, double span, double force) {
        // centre + force × span can round so that dividing back gives a neighbour of the force
        // asked for. The thresholds are tested on their exact values, so such a neighbour would
        // fall on the wrong side.
        double at = centre + force * span;
        // Moves at by one representable double a time, eight times at most, until the division
        // gives the force exactly. Going towards at + span raises the force whatever the sign of
        // span, so the same loop serves both axes.
        for (int i = 0; i < 8 && (at - centre) / span != force; ++i) {
            at = std::nextafter(at, (at - centre) / span < force ? at + span : at - span);
        }
        return at;
    };
    struct Case {
        double fx;
        double fy;
        bool left, right, up, down;
    };
    // The thresholds themselves count for nothing; beyond them, the way is taken.
    const Case cases[] = {
        {0.3, 0.0, false, false, false, false}, {-0.3, 0.0, false, false, false, false},
        {0.0, 0.4, false, false, false, false}, {0.0, -0.4, false, false, false, false},
        {0.35, 0.0, false, true, false, false}, {-0.35, 0.0, true, false, false, false},
        {0.0, 0.45, false, false, true, false}, {0.0, -0.45, false, false, false, true},
        {1.0, 1.0, false, true, true, false},   {-1.0, -1.0, true, false, false, true},
    };
    for (const auto& c : cases) {
        knob.setX(place(control.CENTER_X_JOYSTICK, spanX, c.fx));
        knob.setY(place(control.CENTER_Y_JOYSTICK, spanY, c.fy));
        step();
        // Stops the test if the knob missed the wanted force, since the flags checked next would
        // then belong to another case.
        ASSERT_EQ(control.fuerzaX, c.fx) << "the knob gives the force asked for";
        ASSERT_EQ(control.fuerzaY, c.fy) << "the knob gives the force asked for";
        EXPECT_EQ(scene->left, c.left) << c.fx << ", " << c.fy;
        EXPECT_EQ(scene->right, c.right) << c.fx << ", " << c.fy;
        EXPECT_EQ(scene->up, c.up) << c.fx << ", " << c.fy;
        EXPECT_EQ(scene->down, c.down) << c.fx << ", " << c.fy;
    }
    // Back to the centre, so that no direction is left on while the two buttons are tested.
    knob.setX(control.CENTER_X_JOYSTICK);
    knob.setY(control.CENTER_Y_JOYSTICK);
    scene->btnDisparar->pulsado = true;
    step();
    EXPECT_TRUE(scene->prota->disparando);
    scene->btnDisparar->pulsado = false;
    step();
    EXPECT_FALSE(scene->prota->disparando);
    scene->btnSaltar->pulsado = true;
    step();
    EXPECT_TRUE(scene->salto);
    EXPECT_TRUE(scene->prota->saltando());
}

// Keys reach the scene through the runtime's keyboard, registered by the stage build.
class JuegoSceneKeysTest : public test::GameFixture {
protected:
    // Stage 2 is in its run as soon as it is built, while stage 1 waits for a tap and shows its
    // intro texts first.
    void SetUp() override
    {
        scene = buildStage(2);
        step(30);
    }
    std::shared_ptr<JuegoScene> scene;
};

TEST_F(JuegoSceneKeysTest, AKeyHidesTheTouchControlsUntilSixtyFramesAfterItsReleaseButTheBackKeyDoesNot)
{
    // The back key must leave the counter at or below zero, so the controls stay in sight.
    harness().keyDown(platform::Keyboard::BACK);
    step();
    EXPECT_LE(scene->cntContoles, 0);
    EXPECT_EQ(scene->control->alpha(), 1.0);

    harness().keyDown(platform::Keyboard::F);
    harness().keyDown(platform::Keyboard::LEFT);
    // A hundred frames is longer than the sixty the controls stay hidden, so this also proves that
    // the sixty do not run out while a key is down.
    step(100);
    // Unread while held: the keys' flags stand although the joystick rests at its centre.
    EXPECT_TRUE(scene->left);
    EXPECT_TRUE(scene->prota->disparando);
    EXPECT_FALSE(scene->control->visible());

    harness().keyUp(platform::Keyboard::LEFT);
    harness().keyUp(platform::Keyboard::F);
    step();
    EXPECT_FALSE(scene->left);
    EXPECT_FALSE(scene->prota->disparando);
    // The 60 frames run from the release: the shoot button held meanwhile is not read.
    scene->btnDisparar->pulsado = true;
    // One frame has passed since the release, so these 59 complete the sixty. The button is read,
    // and the controls return, in the frame after them.
    step(59);
    EXPECT_FALSE(scene->prota->disparando);
    EXPECT_FALSE(scene->control->visible());
    step();
    EXPECT_TRUE(scene->prota->disparando);
    EXPECT_TRUE(scene->control->visible());
}

// How the system repeats a held key: not at all, as SDL reports auto-repeat (after a delay, then
// quickly), or as further plain key-downs, slower than the controls' 60 frames.
struct Repeats {
    const char* name;
    int delay;    // frames before the first repeat; 0 for none
    int interval; // frames between repeats
    bool flagged; // sent as SDL's repeats, else as plain key-downs
};

// Lets GoogleTest print the parameter by its name in messages instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const Repeats& repeats)
{
    return out << repeats.name;
}

// Takes the parameter through WithParamInterface because the fixture already brings its own test
// base class; TestWithParam would add a second one.
class HeldKeysTest : public test::GameFixture, public ::testing::WithParamInterface<Repeats> {
protected:
    void SetUp() override
    {
        scene = buildStage(2);
        // The held keys alone: no monster comes to hit the hero, and the camera stands.
        for (const auto& dormant : scene->inactiveComponentsCollection) {
            // Called by hand for each component, because the clear() below only drops the pointers
            // and takes nothing out of the scene.
            dormant->removeFromScene();
        }
        scene->inactiveComponentsCollection.clear();
        scene->VEL_SCROLL = 0.0;
        step(30);
    }

    // Holds the key down for frames frames, repeated as the parameter says; does not release it.
    void hold(std::uint32_t key, int frames)
    {
        const Repeats r = GetParam();
        harness().keyDown(key);
        for (int f = 1; f <= frames; ++f) {
            // A delay of 0 switches repeats off. With delay 30 and interval 2 they fall on frames
            // 30, 32, 34 and so on; with 90 and 90, on frames 90, 180 and 270 of a 300 frame hold.
            // A repeat is sent before the step, so the same frame sees it.
            if (r.delay > 0 && f >= r.delay && (f - r.delay) % r.interval == 0) {
                if (r.flagged) {
                    harness().keyRepeat(key);
                } else {
                    harness().keyDown(key);
                }
            }
            step();
        }
    }

    std::shared_ptr<JuegoScene> scene;
};

TEST_P(HeldKeysTest, AHeldArrowKeepsTheHeroRunning)
{
    // Five times the sixty frames after which the joystick would be read again; read at its
    // centre, it would clear the flag and stop the hero.
    hold(platform::Keyboard::RIGHT, 300);
    EXPECT_TRUE(scene->right);
    EXPECT_EQ(scene->prota->currentAnimation()->name(), "_correr");
    EXPECT_EQ(scene->prota->_container->scaleX(), 1.0);
    EXPECT_FALSE(scene->control->visible());
    harness().keyUp(platform::Keyboard::RIGHT);
    step(30);
    EXPECT_FALSE(scene->right);
    EXPECT_EQ(scene->prota->currentAnimation()->name(), "_quieto");
}

TEST_P(HeldKeysTest, AHeldFKeepsTheBeamOnUntilItsReleaseAndSoundsOnce)
{
    hold(platform::Keyboard::F, 300);
    EXPECT_TRUE(scene->prota->disparando);
    EXPECT_TRUE(scene->prota->disparo()->visible());
    // However many repeats arrived, the hold counts as one press, so the sound has started once.
    EXPECT_EQ(timesPlayed(Global::sLuz1), 1);
    harness().keyUp(platform::Keyboard::F);
    step();
    EXPECT_FALSE(scene->prota->disparando);
    EXPECT_FALSE(scene->prota->disparo()->visible());
}

TEST_P(HeldKeysTest, AHeldDJumpsOnceAndOnlyASecondPressJumpsInTheAir)
{
    // The hold lasts until well after the landing: a key that is still down, repeated or not, must
    // not start another jump from the floor.
    hold(platform::Keyboard::D, 300);
    EXPECT_EQ(timesPlayed(Global::sSaltar), 1);
    harness().keyUp(platform::Keyboard::D);
    step();
    ASSERT_TRUE(scene->prota->puedeSaltar());

    // These holds of 10 and 20 frames end before the earliest repeat at frame 30, so each is
    // exactly one press. The first jumps from the floor and the second in the air, which with the
    // long hold makes three sounds.
    hold(platform::Keyboard::D, 10);
    ASSERT_TRUE(scene->prota->saltando());
    harness().keyUp(platform::Keyboard::D);
    step();
    hold(platform::Keyboard::D, 20);
    EXPECT_EQ(timesPlayed(Global::sSaltar), 3);
    harness().keyUp(platform::Keyboard::D);
}

// The last argument turns each name into the end of a test name, so the names may hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Keyboards, HeldKeysTest,
                         ::testing::Values(Repeats{"NoRepeat", 0, 1, false},
                                           Repeats{"AutoRepeat", 30, 2, true},
                                           Repeats{"SlowPlainKeyDowns", 90, 90, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(JuegoSceneKeysTest, KeysSetTheFlagsAndReleaseThem)
{
    // Pairs each key with the scene flag it sets. F is not among them, as it acts on the hero's
    // disparando.
    const std::pair<std::uint32_t, bool JuegoScene::*> keys[] = {
        {platform::Keyboard::UP, &JuegoScene::up},
        {platform::Keyboard::DOWN, &JuegoScene::down},
        {platform::Keyboard::LEFT, &JuegoScene::left},
        {platform::Keyboard::RIGHT, &JuegoScene::right},
        {platform::Keyboard::D, &JuegoScene::salto}};
    for (const auto& [code, flag] : keys) {
        harness().keyDown(code);
        step();
        // The scene is dereferenced first because std::shared_ptr has no operator for pointers to
        // members.
        EXPECT_TRUE((*scene).*flag) << code;
        harness().keyUp(code);
        step();
        EXPECT_FALSE((*scene).*flag) << code;
    }
    // A press while paused still sets its flag; only space acts on the pause.
    harness().keyDown(platform::Keyboard::SPACE);
    step();
    ASSERT_TRUE(scene->pausa);
    // Space held (or repeated by the system) does not resume; only a new press does.
    harness().keyRepeat(platform::Keyboard::SPACE);
    // A plain key-down without a release between also counts as held, as some systems repeat keys
    // that way.
    harness().keyDown(platform::Keyboard::SPACE);
    step();
    ASSERT_TRUE(scene->pausa);
    // The release is what makes the next key-down of space a new press.
    harness().keyUp(platform::Keyboard::SPACE);
    harness().keyDown(platform::Keyboard::UP);
    step();
    EXPECT_TRUE(scene->up);
    EXPECT_TRUE(scene->pausa);
    harness().keyDown(platform::Keyboard::SPACE);
    step();
    EXPECT_FALSE(scene->pausa);
    // Deactivation lets go of everything.
    scene->onDeactivate();
    EXPECT_FALSE(scene->up);
}

TEST_F(JuegoSceneKeysTest, AKeyAfterTheGameOverDoesNotStartTheRunAgain)
{
    // A game over leaves empezar false, as it is before a run, where a key press does start the
    // game. The key must tell the two apart.
    scene->doGameOver();
    harness().keyDown(platform::Keyboard::RIGHT);
    step();
    EXPECT_FALSE(scene->empezar);
    EXPECT_EQ(Global::currentEstado, Global::GAME_OVER);
}

TEST_F(JuegoSceneKeysTest, OnceTheRunIsOverKeysNeitherMoveTheHeroNorTurnTheBeamOn)
{
    // Both lambdas reach scene through the fixture when they are called, so they act on the scene
    // that the loop has just built, not on the one present here.
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"game over", [&] { scene->doGameOver(); }},
        {"stage end",
         [&] {
             // The stage end comes two seconds after this call, so the harness runs a little
             // longer than that.
             scene->addFinEscenario();
             harness().stepFor(2.1);
         }},
    };
    for (const auto& [name, end] : ends) {
        // Called by hand to give each way of ending a fresh scene; dispose() takes it down at the
        // end of the pass.
        SetUp();
        end();
        ASSERT_FALSE(scene->empezar) << name;
        // Counted after the end of the run, so that only jumps caused by the keys below would
        // raise it.
        const int jumps = timesPlayed(Global::sSaltar);
        for (const auto key : {platform::Keyboard::RIGHT, platform::Keyboard::LEFT, platform::Keyboard::UP,
                               platform::Keyboard::D, platform::Keyboard::F}) {
            harness().keyDown(key);
        }
        step(5);
        EXPECT_FALSE(scene->right || scene->left || scene->up || scene->salto) << name;
        EXPECT_FALSE(scene->prota->disparando) << name;
        EXPECT_FALSE(scene->prota->disparo()->visible()) << name;
        EXPECT_EQ(timesPlayed(Global::sSaltar), jumps) << name;
        for (const auto key : {platform::Keyboard::RIGHT, platform::Keyboard::LEFT, platform::Keyboard::UP,
                               platform::Keyboard::D, platform::Keyboard::F}) {
            harness().keyUp(key);
        }
        step();
        dispose();
    }
}

} // namespace
} // namespace game
