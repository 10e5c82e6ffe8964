#include "game/Components/BarraMonstruo/BarraMonstruoComponent.hpp"
#include "game/Components/MonstruoFinal/MonstruoFinalComponent.hpp"
#include "game/Components/MonstruoFinal1/MonstruoFinal1Component.hpp"
#include "game/Components/MonstruoFinal2/MonstruoFinal2Component.hpp"
#include "game/Components/MonstruoFinal3/MonstruoFinal3Component.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/support/GameFixture.hpp"
#include "kit/BFPhysics/BFBody.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "kit/BFTiles/TileMap.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace game {
namespace {

// Each stage's boss fight as the player sees it, on the stage's own map: the camera at the end of
// the scroll, the hero in the arena, the boss faded in with its bar, and one of its attacks.
class BossFightScreenshotTest : public test::GameFixture, public ::testing::WithParamInterface<int> {
protected:
    std::shared_ptr<MonstruoFinalComponent> jefe() const
    {
        for (const auto& list : {scene->componentsCollection, scene->inactiveComponentsCollection}) {
            for (const auto& c : list) {
                if (auto boss = std::dynamic_pointer_cast<MonstruoFinalComponent>(c)) {
                    return boss;
                }
            }
        }
        return nullptr;
    }

    // How many of the window's pixels in the rectangle differ between two frames.
    int cambios(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b,
                const platform::Rectangle& r) const
    {
        const int w = _harness->width();
        int n = 0;
        for (int y = std::max(0, static_cast<int>(r.y));
             y < std::min(_harness->height(), static_cast<int>(r.bottom())); ++y) {
            for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(w, static_cast<int>(r.right()));
                 ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * w + x;
                n += a[i] != b[i] ? 1 : 0;
            }
        }
        return n;
    }

    std::shared_ptr<JuegoScene> scene;
};

TEST_P(BossFightScreenshotTest, TheBossItsBarAndItsAttackAreDrawnInTheArena)
{
    const int stage = GetParam();
    scene = buildStage(stage);
    if (stage == 1) {
        scene->pulsarEmpezar();
        scene->quitarBocata();
    }
    auto boss = jefe();
    ASSERT_NE(boss, nullptr);
    // The end of the scroll, with the hero walked into the arena.
    // One frame of scroll before the end: the boss still hidden.
    scene->mapa->setCameraX(scene->MAX_SCROLL_X - 2);
    auto& prota = *scene->prota;
    prota.body->setPos(scene->MAX_SCROLL_X + 250.0, prota.body->getPosY() * JuegoScene::PIXEL_METER);
    step();
    ASSERT_FALSE(boss->active());
    const auto antes = _harness->pixels();
    step();
    ASSERT_TRUE(scene->llegadoFinal);
    ASSERT_TRUE(boss->active());
    for (int i = 0; i < 200 && !boss->stateMachine().currentState(); ++i) {
        step();
    }
    boss->cnt_next_ataque = 1 << 30;

    if (stage == 1) {
        auto& nave = static_cast<MonstruoFinal1Component&>(*boss);
        nave.stateMachine().changeState(nave.atacar1State);
        step(12);
    } else if (stage == 2) {
        auto& nigromante = static_cast<MonstruoFinal2Component&>(*boss);
        scene->addRayo(nigromante.minX(), nigromante.maxX(), nigromante);
        step(48);
    } else {
        auto& conde = static_cast<MonstruoFinal3Component&>(*boss);
        conde.posX = conde.minX() + 150;
        conde.stateMachine().changeState(conde.atacar1State);
        step(20);
    }
    const auto despues = _harness->pixels();
    _harness->savePng(screenshotPath("boss_fight_stage" + std::to_string(stage) + ".png"));

    // The boss shows where its container stands, and the bar across the top of the screen.
    const platform::Rectangle cuerpo{boss->x() - 40.0, boss->y() - 40.0, 80.0, 80.0};
    EXPECT_GT(cambios(antes, despues, cuerpo), 800) << "boss";
    const auto barra = scene->barraMonstruo->container()->getBounds(nullptr);
    EXPECT_GT(cambios(antes, despues, barra), 2000) << "bar";
}

INSTANTIATE_TEST_SUITE_P(Stages, BossFightScreenshotTest, ::testing::Values(1, 2, 3),
                         [](const auto& param) { return "Stage" + std::to_string(param.param); });

} // namespace
} // namespace game
