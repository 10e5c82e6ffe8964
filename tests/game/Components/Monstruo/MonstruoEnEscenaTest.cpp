#include "game/Components/Babosa/BabosaComponent.hpp"
#include "game/Components/MonedaComponent.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/support/GameFixture.hpp"
#include "kit/BFPhysics/BFBody.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "kit/BFTiles/TileMap.hpp"

#include <algorithm>

#include <gtest/gtest.h>

namespace game {
namespace {

class MonstruoEnEscenaTest : public test::GameFixture {};

// Stage 1 played as it comes: the first slug of the map wakes as the scroll brings it into view,
// walks, and dies under the hero's beam with its one drop.
TEST_F(MonstruoEnEscenaTest, AWalkerOfStageOneDiesUnderTheBeamAndDropsItsCoin)
{
    auto scene = buildStage(1);
    scene->pulsarEmpezar();
    scene->quitarBocata();
    // No touch control is read, so the beam stays as the test sets it; no monster costs the hero a
    // life.
    scene->cntContoles = 1 << 30;
    auto& prota = *scene->prota;
    prota.cntNoMorir = 1 << 30;

    std::shared_ptr<BabosaComponent> babosa;
    for (const auto& c : scene->inactiveComponentsCollection) {
        if (auto b = std::dynamic_pointer_cast<BabosaComponent>(c);
            b && (!babosa || b->posX < babosa->posX)) {
            babosa = b;
        }
    }
    ASSERT_TRUE(babosa);
    // The scroll (2 pixels a frame) brings the slug to screen x 900 and then past it, and goes no
    // further: the hero stands at the left end of its range.
    scene->mapa->setCameraX(babosa->posX - 902.0);
    prota.body->setPos(babosa->minX(), prota.body->getPosY() * JuegoScene::PIXEL_METER);
    step();
    EXPECT_FALSE(babosa->active);
    step();
    ASSERT_TRUE(babosa->active);
    EXPECT_EQ(scene->componentsCollection.back(), babosa);
    scene->VEL_SCROLL = 0.0;
    const double x = babosa->posX;
    step(30);
    EXPECT_NE(babosa->posX, x) << "walking";

    prota.disparar();
    const auto soltadas = [&] {
        return std::count_if(
            scene->inactiveComponentsCollection.begin(), scene->inactiveComponentsCollection.end(),
            [](const auto& c) { return std::dynamic_pointer_cast<MonedaComponent>(c) != nullptr; });
    };
    const auto antes = soltadas();
    int enLuz = 0;
    for (int i = 0; i < 1500 && !babosa->removing(); ++i) {
        step();
        enLuz += babosa->hitting == 1 ? 1 : 0;
    }
    ASSERT_TRUE(babosa->removing());
    EXPECT_EQ(enLuz, 10) << "one life point a frame in the beam";
    EXPECT_EQ(soltadas(), antes + 1);
    EXPECT_EQ(timesPlayed(Global::sMorir), 1);

    step(125);
    EXPECT_EQ(std::count(scene->componentsCollection.begin(), scene->componentsCollection.end(), babosa), 0)
        << "removed 2 s after its death";
    EXPECT_EQ(babosa->_container->parent(), nullptr);
}

} // namespace
} // namespace game
