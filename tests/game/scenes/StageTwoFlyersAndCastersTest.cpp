// Stage 2 scrolled quickly from its start to its first mage, the hero carried along above the floor
// and kept from harm: its gargoyles, witches and mages are made from the map, wake as they come
// into view, break out of the stone and cast. Screenshots (with a ghost and a vampire let in for
// the picture) are saved for a person to look at.
#include "game/Components/BolaHechizo/BolaHechizo.hpp"
#include "game/Components/Bruja/BrujaComponent.hpp"
#include "game/Components/Fantasma/FantasmaComponent.hpp"
#include "game/Components/Gargola/GargolaComponent.hpp"
#include "game/Components/Mago/MagoComponent.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/Components/Vampiro/VampiroComponent.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/support/GameFixture.hpp"
#include "kit/BFPhysics/BFBody.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace game {
namespace {

class StageTwoFlyersAndCastersTest : public test::GameFixture {
protected:
    template <class T> std::vector<std::shared_ptr<T>> todos(const std::vector<std::shared_ptr<Component>>& l)
    {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& c : l) {
            if (auto t = std::dynamic_pointer_cast<T>(c)) {
                out.push_back(t);
            }
        }
        return out;
    }

    // One frame with the hero 250 pixels into the view, 150 above its bottom, still and unhurt.
    void frame()
    {
        auto& prota = *scene->prota;
        prota.body->setPos(scene->cameraX() + 250.0, scene->cameraY() + 450.0 - scene->INIT_CAMERA_Y);
        prota.body->setLinearVel(0.0, 0.0);
        prota.cntNoMorir = 1000;
        step();
        for (const auto& b : todos<BolaHechizo>(scene->componentsCollection)) {
            bolas += b->removeMe() ? 0 : 1;
        }
    }

    std::shared_ptr<JuegoScene> scene;
    int bolas = 0;
};

TEST_F(StageTwoFlyersAndCastersTest, TheStagesFlyersAndCastersWakeBreakOutAndCast)
{
    scene = buildStage(2);
    // Each kind from left to right.
    auto gargolas = todos<GargolaComponent>(scene->inactiveComponentsCollection);
    auto brujas = todos<BrujaComponent>(scene->inactiveComponentsCollection);
    auto magos = todos<MagoComponent>(scene->inactiveComponentsCollection);
    const auto porX = [](const auto& a, const auto& b) { return a->minX() < b->minX(); };
    std::sort(gargolas.begin(), gargolas.end(), porX);
    std::sort(brujas.begin(), brujas.end(), porX);
    std::sort(magos.begin(), magos.end(), [](const auto& a, const auto& b) { return a->posX1 < b->posX1; });
    ASSERT_EQ(gargolas.size(), 4U);
    ASSERT_EQ(brujas.size(), 4U);
    ASSERT_EQ(magos.size(), 2U);

    // Up to the first mage's spots, 24 pixels a frame (the map's strips keep up with that), with
    // three stops for the pictures.
    constexpr double VELOCIDAD = 24.0;
    scene->VEL_SCROLL = VELOCIDAD;
    const auto hastaCamara = [&](int x) {
        while (scene->cameraX() < x) {
            frame();
        }
    };
    const auto parada = [&](int frames) {
        scene->VEL_SCROLL = 0.0;
        for (int i = 0; i < frames; ++i) {
            frame();
        }
        scene->VEL_SCROLL = VELOCIDAD;
    };

    // The first gargoyle still stone at the right, the first witch gone by.
    hastaCamara(3650);
    parada(20);
    EXPECT_TRUE(brujas[0]->active);
    EXPECT_FALSE(gargolas[0]->salirPiedra);
    harness().savePng(screenshotPath("stage2_statue.png"));

    // The second witch casting, the gargoyle broken out, a ghost and a vampire turning into a bat.
    hastaCamara(4250);
    const int S = scene->spawnCameraY();
    const int x = scene->cameraX();
    const int y = scene->cameraY();
    auto fantasma = std::make_shared<FantasmaComponent>(0, 0, x + 300, x + 420, y + 150, y + 250, *scene, S);
    auto vampiro =
        std::make_shared<VampiroComponent>(0, y + 330 - S, x + 500, x + 700, y + 100, y + 250, *scene, S);
    scene->inactiveComponentsCollection.push_back(fantasma);
    scene->inactiveComponentsCollection.push_back(vampiro);
    parada(30);
    vampiro->stateMachine().changeState(vampiro->transformacion1State);
    parada(55);
    EXPECT_TRUE(gargolas[0]->salirPiedra);
    EXPECT_EQ(vampiro->stateMachine().currentState(), vampiro->moviendoMurcielagoState);
    harness().savePng(screenshotPath("stage2_witch_gargoyle_ghost_bat.png"));

    // The mage's first ball: 151 frames after it woke.
    hastaCamara(7000);
    parada(150);
    harness().savePng(screenshotPath("stage2_mage.png"));

    EXPECT_TRUE(gargolas[1]->salirPiedra);
    EXPECT_TRUE(brujas[1]->active);
    EXPECT_TRUE(magos[0]->active);
    EXPECT_GT(bolas, 0);
    EXPECT_FALSE(scene->prota->muriendo());
}

} // namespace
} // namespace game
