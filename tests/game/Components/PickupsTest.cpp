/*
 * Drives dropped coins and hearts, rising score texts and the jar through a small real stage, one
 * frame at a time. The helpers put a component at the back of the scene's inactive list, and the
 * tests then step the game or call the component directly and read back scene, hero, HUD and sound
 * state. Removal takes two stages throughout: one frame raises removeMe, and the next takes the
 * component out of the list and its picture off the display. Score and lives are shared by
 * everything in the scene, so the expected totals add up over a whole test.
 */
#include "game/Components/BoteNubrikaComponent.hpp"
#include "game/Components/MonedaComponent.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/Components/PuntosComponent.hpp"
#include "game/Components/SuperGlimboComponent.hpp"
#include "game/Corazones.hpp"
#include "game/GUIPuntos.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/support/GameFixture.hpp"
#include "game/support/MiniStage.hpp"
#include "kit/BFPhysics/BFBody.hpp"
#include "kit/BFPhysics/BFPhysicsRigid/BFRigidWorld.hpp"
#include "kit/BFTiles/TileMap.hpp"
#include "kit/utils/Random/BRandom.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace game {
namespace {

class PickupsTest : public test::GameFixture {
protected:
    void SetUp() override
    {
        // A floor from column 0 to 29; a pit beyond it.
        std::vector<std::string> rows(16);
        // The ten blank columns are the pit that swallows the coin in
        // ADropThatFallsOutOfTheMapIsRemoved; the other drops are placed over the first stretch of
        // floor.
        rows[15] = std::string(30, '=') + std::string(10, ' ') + std::string(20, '=');
        scene = test::buildMiniStage(*this, rows, 100, 475);
        step(30);
    }

    // Relies on addMoneda appending to the inactive list, so back() must be read before anything
    // else is added. The result is null if the last entry is not a MonedaComponent.
    std::shared_ptr<MonedaComponent> drop(int kind, int x, int y, bool heart = false)
    {
        scene->addMoneda(kind, x, y, heart);
        return std::dynamic_pointer_cast<MonedaComponent>(scene->inactiveComponentsCollection.back());
    }

    // Compares by pointer identity and looks in the inactive list alone, so a component that has
    // moved to componentsCollection also counts as not listed.
    bool listed(const std::shared_ptr<Component>& c) const
    {
        const auto& l = scene->inactiveComponentsCollection;
        return std::find(l.begin(), l.end(), c) != l.end();
    }

    std::shared_ptr<JuegoScene> scene;
};

TEST_F(PickupsTest, ADropBlinksForItsLastSixtyFramesAndLeavesAfter140)
{
    const auto coin = drop(2, 600, 440);
    std::string seen;
    for (int k = 1; k <= 140; ++k) {
        step();
        // The countdown loses one per frame from 140, and character k - 1 of seen holds the
        // visibility after frame k.
        ASSERT_EQ(coin->cntDuracion, 140 - k);
        seen += coin->picture()->visible() ? '1' : '0';
    }
    // Visible for 80 frames, then 2 hidden and 3 shown in turns.
    EXPECT_EQ(seen.substr(0, 80), std::string(80, '1'));
    // Index 80 is frame 81, where 59 frames remain. The pattern repeats every five frames, so ten
    // characters cover two full turns.
    EXPECT_EQ(seen.substr(80, 10), "0011100111");
    // Reaching zero does not mark the drop yet: frame 141 raises removeMe and frame 142 takes it
    // out of the list.
    EXPECT_FALSE(coin->removeMe());
    step();
    EXPECT_TRUE(coin->removeMe());
    EXPECT_TRUE(listed(coin));
    step();
    EXPECT_FALSE(listed(coin));
    EXPECT_EQ(coin->picture()->parent(), nullptr);
}

TEST_F(PickupsTest, AMapHeartNeverBlinksNorExpiresNorLeavesByPosition)
{
    const auto heart = drop(6, 500, 300, true);
    EXPECT_TRUE(heart->esCorazonFijo());
    EXPECT_EQ(heart->cntCoger, 0);
    // 200 frames outlast the 140 of an ordinary drop, so an unchanged counter shows that the
    // countdown never runs for a map heart.
    step(200);
    EXPECT_TRUE(heart->picture()->visible());
    EXPECT_EQ(heart->cntDuracion, MonedaComponent::MAX_DURACION);
    // It fell onto the floor below and rests there.
    EXPECT_NEAR(heart->body()->getPosY() * 30.0 + scene->INIT_REAL_CAMERA_Y + 20.0, 480.0, 2.0);
    // With the camera at 800 the heart, dropped at x 500, lies some 300 pixels left of the screen
    // and still must not be marked.
    scene->mapa->setCameraX(800);
    step(5);
    EXPECT_LT(heart->picture()->x(), -80.0);
    EXPECT_FALSE(heart->removeMe());
}

TEST_F(PickupsTest, ADropThatFallsOutOfTheMapIsRemoved)
{
    const auto coin = drop(2, 1050, 300);
    int frames = 0;
    // The limit of 120 keeps the loop finite and stays below the 140-frame lifetime, so a removal
    // here can come only from the fall. The positive cntDuracion checked at the end confirms it.
    while (!coin->removeMe() && frames < 120) {
        step();
        ++frames;
    }
    EXPECT_TRUE(coin->removeMe());
    EXPECT_GT(coin->body()->getPosY(), 25.0);
    EXPECT_GT(coin->cntDuracion, 0);
}

TEST_F(PickupsTest, ADropLetGoOfWithoutItsRemovalTakesItsBodyAlong)
{
    // The reference cast throws if the scene runs on another kind of world, which fails the test
    // instead of reading a wrong body count.
    auto& world = dynamic_cast<kit::BFRigidWorld&>(*scene->pWorld);
    const int bodies = world.getBodyCount();
    {
        // Built on the stack and never handed to the scene, so nothing but its destructor can take
        // the body out of the world when the block ends.
        MonedaComponent loose(300, 200, *scene, 1);
        EXPECT_EQ(world.getBodyCount(), bodies + 1);
    }
    EXPECT_EQ(world.getBodyCount(), bodies);
    // Runs the world on after the drop is gone, so that anything still referring to its body gets
    // used within this test.
    step(5);
}

TEST_F(PickupsTest, TheLaunchKindsGiveTheirSpeeds)
{
    // Negative y is upwards. Kinds 1 and 2 mirror each other, as do 3 and 4; kind 5 is left out
    // because its sideways speed is random and is checked below.
    const std::pair<int, std::pair<double, double>> fixed[] = {
        {1, {-2.0, -30.0}}, {2, {2.0, -30.0}}, {3, {-3.0, -40.0}}, {4, {3.0, -40.0}}, {6, {0.0, 0.0}}};
    for (const auto& [kind, v] : fixed) {
        const auto d = drop(kind, 400, 300, kind == 6);
        EXPECT_NEAR(d->body()->getVelX(), v.first, 1e-5) << kind;
        EXPECT_NEAR(d->body()->getVelY(), v.second, 1e-5) << kind;
    }
    for (const std::uint64_t seed : {1u, 2u, 3u, 99u}) {
        scene->prota->vidas = 5; // no draw for the heart chance
        kit::BRandom::seed(seed);
        const double expected = kit::BRandom::getReal(-2.0, 2.0);
        // Seeding again with the same value replays the draw just taken, so expected matches as
        // long as the sideways speed is the first number the drop draws. An extra draw ahead of it
        // would shift the sequence.
        kit::BRandom::seed(seed);
        const auto d = drop(5, 400, 300);
        EXPECT_NEAR(d->body()->getVelX(), expected, 1e-5);
        EXPECT_GE(d->body()->getVelX(), -2.0);
        EXPECT_LT(d->body()->getVelX(), 2.0);
        EXPECT_NEAR(d->body()->getVelY(), -30.0, 1e-5);
    }
}

TEST_F(PickupsTest, TakingAHeartOrACoin)
{
    const auto heart = drop(6, 500, 300, true);
    // At full lives the count stays at 5, yet the heart is still used up and its sound plays.
    heart->hit();
    EXPECT_EQ(scene->prota->vidas, 5);
    EXPECT_TRUE(heart->removeMe());
    EXPECT_EQ(timesPlayed(Global::sCorazon), 1);

    scene->prota->vidas = 3;
    // Writing vidas directly does not go through the HUD, so its hearts are brought to 3 by hand
    // before the next pickup raises both.
    scene->corazones->setVidas(3);
    const auto other = drop(6, 520, 300, true);
    other->hit();
    EXPECT_EQ(scene->prota->vidas, 4);
    // Frame 0 is a heart he has and frame 1 a lost one: with 4 lives, heart 4 shows 0 and heart 5
    // shows 1.
    EXPECT_EQ(scene->corazones->corazon(4)->currentFrame(), 0);
    EXPECT_EQ(scene->corazones->corazon(5)->currentFrame(), 1);

    const auto coin = drop(2, 600, 440);
    step(3);
    coin->hit();
    // Exactly 100 after two hearts and a coin: the hearts add nothing to the score.
    EXPECT_EQ(JuegoScene::_puntos, 100);
    EXPECT_EQ(timesPlayed(Global::sMoneda), 1);
    EXPECT_EQ(scene->guiPuntos->textField()->text(), "PUNTOS: 100");
    const auto texto = std::dynamic_pointer_cast<PuntosComponent>(scene->inactiveComponentsCollection.back());
    ASSERT_NE(texto, nullptr);
    EXPECT_EQ(texto->textField()->text(), "100");
    // The picture's position is cut to a whole number before the offset is taken, so a picture at
    // x 600.7 puts the text at 560.
    EXPECT_EQ(texto->textField()->x(), static_cast<int>(coin->picture()->x()) - 40);
    EXPECT_EQ(texto->textField()->y(), static_cast<int>(coin->picture()->y()) - 65);
    EXPECT_EQ(texto->textField()->parent(), scene);
}

TEST_F(PickupsTest, RisingTextsClimbThreePointsAFrameAndGo)
{
    scene->addPuntos(100, 300, 300);
    const auto number =
        std::dynamic_pointer_cast<PuntosComponent>(scene->inactiveComponentsCollection.back());
    // The last argument chooses the special text, which lives 60 frames instead of 40: at 3 points
    // a frame it climbs 180 points, the plain number 120.
    scene->addPuntos(500, 300, 300, true);
    const auto vodivUzud =
        std::dynamic_pointer_cast<SuperGlimboComponent>(scene->inactiveComponentsCollection.back());
    ASSERT_NE(number, nullptr);
    ASSERT_NE(vodivUzud, nullptr);
    EXPECT_EQ(vodivUzud->textField()->text(), "¡VodivUzud!");
    EXPECT_EQ(number->name(), "");
    step(40);
    EXPECT_EQ(number->textField()->y(), 300.0 - 120.0);
    EXPECT_TRUE(number->removeMe());
    EXPECT_FALSE(vodivUzud->removeMe());
    step(20);
    EXPECT_EQ(vodivUzud->textField()->y(), 300.0 - 180.0);
    EXPECT_TRUE(vodivUzud->removeMe());
    step();
    EXPECT_FALSE(listed(number));
    EXPECT_FALSE(listed(vodivUzud));
    // addPuntos adds to the score as well as showing the text: 100 + 500.
    EXPECT_EQ(JuegoScene::_puntos, 600);
}

class JarTest : public PickupsTest {
protected:
    std::shared_ptr<BoteNubrikaComponent> jar(int mapX, int mapY)
    {
        // The constructor takes y relative to the spawn camera, hence the subtraction. The jar
        // starts in the inactive list, as a dormant component does.
        auto b = std::make_shared<BoteNubrikaComponent>(mapX, mapY - scene->spawnCameraY(), *scene,
                                                        scene->spawnCameraY());
        scene->inactiveComponentsCollection.push_back(b);
        return b;
    }
};

TEST_F(JarTest, TheJarWakesBelowScreenXNineHundred)
{
    const auto b = jar(950, 300);
    step();
    EXPECT_FALSE(b->active);
    // The jar at map x 950 is at screen x 900 with the camera at 50, which is not enough; at 51 it
    // is at 899 and wakes.
    scene->mapa->setCameraX(50);
    step();
    EXPECT_FALSE(b->active);
    scene->mapa->setCameraX(51);
    step();
    EXPECT_TRUE(b->active);
    EXPECT_EQ(b->image()->parent(), scene->containerOtros);
    EXPECT_EQ(scene->componentsCollection.back(), b);
    EXPECT_FALSE(listed(b));
}

TEST_F(JarTest, TheJarIsTakenWithinItsStrictBand)
{
    const auto& hero = *scene->prota->_container;
    // Offsets from the centre of the band, a point 30 pixels above the hero's position. Taking
    // needs less than 30 sideways and less than 40 up or down.
    struct Case {
        double dx;
        double dy;
        bool taken;
    };
    for (const Case c : {Case{29.0, 39.0, true}, Case{-29.0, -39.0, true}, Case{30.0, 0.0, false},
                         Case{0.0, 40.0, false}, Case{0.0, -40.0, false}}) {
        const auto b = jar(static_cast<int>(hero.x() + c.dx + scene->cameraX()),
                           static_cast<int>(hero.y() - 30.0 + c.dy + scene->cameraY()));
        // The constructor takes whole pixels, so the exact position is written back here; a lost
        // fraction could move a case across the limit it tests.
        b->posX = hero.x() + c.dx + scene->cameraX();
        b->posY = hero.y() - 30.0 + c.dy + scene->cameraY();
        step(2);
        EXPECT_EQ(scene->boteNubrika == b, c.taken) << c.dx << ", " << c.dy;
        if (!c.taken) {
            b->setRemoveMe(true);
        }
        // The next case must begin without the power-up, because a jar taken while he has it does
        // not become scene->boteNubrika.
        scene->prota->quitarPowerUp();
        step();
    }
}

TEST_F(JarTest, TakenWithoutThePowerUpItFliesToTheHudAndWithItItVanishes)
{
    const auto& hero = *scene->prota->_container;
    // The coordinates do not matter, as posX and posY are set before the first frame runs.
    const auto b = jar(0, 0);
    b->posX = hero.x() + scene->cameraX();
    b->posY = hero.y() - 30.0 + scene->cameraY();
    step(2);
    EXPECT_TRUE(scene->prota->powerUp);
    EXPECT_EQ(scene->boteNubrika, b);
    EXPECT_EQ(JuegoScene::_puntos, 500);
    EXPECT_EQ(timesPlayed(Global::sNubrika), 1);
    EXPECT_EQ(std::count(scene->componentsCollection.begin(), scene->componentsCollection.end(), b), 0);
    EXPECT_NE(std::dynamic_pointer_cast<SuperGlimboComponent>(scene->inactiveComponentsCollection.back()),
              nullptr);
    step(65);
    const auto& heart = *scene->corazones->corazon(5);
    EXPECT_NEAR(b->image()->x(), heart.x() + heart.width() + 10.0, 1e-6);
    EXPECT_NEAR(b->image()->y(), heart.y(), 1e-6);
    EXPECT_NEAR(b->image()->scaleX(), 0.6, 1e-6);

    const auto second = jar(0, 0);
    second->posX = hero.x() + scene->cameraX();
    second->posY = hero.y() - 30.0 + scene->cameraY();
    // With the power-up already held, the second jar gives its 500 points and is marked for
    // removal, while the first keeps its place in the HUD.
    step(2);
    EXPECT_TRUE(second->removeMe());
    EXPECT_EQ(scene->boteNubrika, b);
    EXPECT_EQ(JuegoScene::_puntos, 1000);
    step();
    EXPECT_EQ(second->image()->parent(), nullptr);
    // Losing the power-up takes the jar off the HUD.
    scene->prota->recibirGolpe(1);
    EXPECT_EQ(scene->boteNubrika, nullptr);
    EXPECT_EQ(b->image()->parent(), nullptr);
}

} // namespace
} // namespace game
