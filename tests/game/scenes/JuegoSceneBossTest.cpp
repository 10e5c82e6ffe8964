#include "game/Components/Babosa/BabosaComponent.hpp"
#include "game/Components/MonstruoFinal1/MonstruoFinal1Component.hpp"
#include "game/Components/MonstruoFinal2/MonstruoFinal2Component.hpp"
#include "game/Components/MonstruoFinal3/MonstruoFinal3Component.hpp"
#include "game/Components/Pizarra/PizarraComponent.hpp"
#include "game/Components/Rata/RataComponent.hpp"
#include "game/Components/Taza/TazaComponent.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/support/BossArena.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "kit/utils/PropertyRecord.hpp"
#include "kit/utils/Random/BRandom.hpp"
#include "platform/display/Sprite.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace game {
namespace {

class JuegoSceneBossTest : public test::BossArena {
protected:
    template <class C> static std::shared_ptr<C> primero(const std::vector<std::shared_ptr<Component>>& list)
    {
        for (const auto& c : list) {
            if (auto found = std::dynamic_pointer_cast<C>(c)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class C> static int cuantos(const std::vector<std::shared_ptr<Component>>& list)
    {
        return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& c) {
            return std::dynamic_pointer_cast<C>(c) != nullptr;
        }));
    }

    // The ship on a hover point, spawned at the screen point (500, 250 above the hero).
    std::shared_ptr<MonstruoFinal1Component> nave(int punto)
    {
        const int S = scene->spawnCameraY();
        auto boss = std::make_shared<MonstruoFinal1Component>(
            static_cast<int>(mapX(500.0)), static_cast<int>(mapY(heroY() - 250.0)) - S, *scene, S);
        boss->colocarPosicion(punto);
        return boss;
    }
};

TEST_F(JuegoSceneBossTest, EachStagesMapMakesItsBossItsCupsAndItsPaintingsDormant)
{
    for (const int stage : {1, 2, 3}) {
        SCOPED_TRACE(stage);
        auto built = buildStage(stage);
        const auto& dormidos = built->inactiveComponentsCollection;
        int tazas = 0;
        int cuadros = 0;
        for (const auto& record : built->componentsInfo) {
            const std::string name = record.get("name");
            const JuegoScene::MapObject o{record, std::stoi(record.get("x")), std::stoi(record.get("y")), 0};
            if (name.find("taza") != std::string::npos) {
                ++tazas;
            } else if (name.find("cuadro") != std::string::npos) {
                ++cuadros;
            } else if (name.find("monstruo_final_") != std::string::npos) {
                if (stage == 1) {
                    auto boss = primero<MonstruoFinal1Component>(dormidos);
                    ASSERT_NE(boss, nullptr);
                    EXPECT_EQ(boss->pos1X, o.x);
                    EXPECT_EQ(boss->pos1Y, o.y);
                } else if (stage == 2) {
                    auto boss = primero<MonstruoFinal2Component>(dormidos);
                    ASSERT_NE(boss, nullptr);
                    EXPECT_EQ(boss->posX, o.x);
                    EXPECT_EQ(boss->posY, o.y);
                    EXPECT_EQ(boss->minX(), o.T("min"));
                    EXPECT_EQ(boss->maxX(), o.T("max"));
                } else {
                    auto boss = primero<MonstruoFinal3Component>(dormidos);
                    ASSERT_NE(boss, nullptr);
                    EXPECT_EQ(boss->posY, o.y);
                    EXPECT_EQ(boss->minX(), o.T("min"));
                    EXPECT_EQ(boss->maxX(), o.T("max"));
                }
            }
        }
        EXPECT_EQ(cuantos<TazaComponent>(dormidos), tazas);
        EXPECT_EQ(cuantos<PizarraComponent>(dormidos), cuadros);
        EXPECT_EQ(cuantos<MonstruoFinal1Component>(dormidos), stage == 1 ? 1 : 0);
        EXPECT_EQ(cuantos<MonstruoFinal2Component>(dormidos), stage == 2 ? 1 : 0);
        EXPECT_EQ(cuantos<MonstruoFinal3Component>(dormidos), stage == 3 ? 1 : 0);
        if (auto cup = primero<TazaComponent>(dormidos)) {
            for (const auto& record : built->componentsInfo) {
                if (record.get("name").find("taza") != std::string::npos) {
                    EXPECT_EQ(cup->posX, std::stoi(record.get("x")));
                    EXPECT_EQ(cup->posY, std::stoi(record.get("y")) + 30);
                    break;
                }
            }
        }
        if (auto painting = primero<PizarraComponent>(dormidos)) {
            for (const auto& record : built->componentsInfo) {
                if (record.get("name").find("cuadro") != std::string::npos) {
                    EXPECT_EQ(painting->posX, std::stoi(record.get("x")) - 20);
                    EXPECT_EQ(painting->posY, std::stoi(record.get("y")) + 10);
                    break;
                }
            }
        }
    }
}

TEST_F(JuegoSceneBossTest, TheShipThrowsARatOrASlugThatLandsBesideItAndWalksAway)
{
    struct Caso {
        int punto;
        bool rata;
        int caida;
        bool izquierda;
    };
    const Caso casos[] = {
        {2, true, 105, true}, {1, false, 250, true}, {3, false, 100, false}, {4, true, 255, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.punto);
        auto boss = nave(c.punto);
        scene->lanzadosComponentCollection.clear();
        const int x = static_cast<int>(boss->posX) + (c.izquierda ? -20 : 20);
        const int y = static_cast<int>(boss->posY);
        seedFor([&] { return (kit::BRandom::getInt(0, 1000) <= 500) == c.rata; });
        const int gritos = timesPlayed(Global::sGrito2);
        scene->sacarEnemigoMonstruo1(x, y, *boss);
        EXPECT_EQ(timesPlayed(Global::sGrito2), gritos + 1);
        ASSERT_EQ(scene->lanzadosComponentCollection.size(), 1U);
        auto minion = std::dynamic_pointer_cast<MonstruoLanzable>(scene->lanzadosComponentCollection.front());
        ASSERT_NE(minion, nullptr);
        EXPECT_EQ(std::dynamic_pointer_cast<RataComponent>(minion) != nullptr, c.rata);
        EXPECT_EQ(minion->posX, x);
        EXPECT_EQ(minion->posY, y);
        EXPECT_EQ(minion->scaleX(), 0.0);
        EXPECT_EQ(minion->scaleY(), 0.0);
        EXPECT_TRUE(minion->lanzado);

        step(31);
        const double lado = c.izquierda ? -1.0 : 1.0;
        const double alcance = (minion->posX - x) * lado;
        EXPECT_GE(alcance, 50.0 - minion->VEL_X);
        EXPECT_LE(alcance, 150.0 + minion->VEL_X);
        EXPECT_NEAR(minion->posY, y + c.caida, 1e-9);
        EXPECT_TRUE(minion->active);
        EXPECT_EQ(minion->direccion, lado);
        EXPECT_EQ(minion->_container->scaleX(), lado);
        EXPECT_EQ(minion->minX(), c.izquierda ? x - 600 : x);
        EXPECT_EQ(minion->maxX(), c.izquierda ? x : x + 550);
        EXPECT_TRUE(scene->lanzadosComponentCollection.empty());
        minion->setRemoveMe(true);
    }
}

TEST_F(JuegoSceneBossTest, AThrowThatEndsAfterARetryBringsNothingBack)
{
    auto boss = nave(1);
    scene->sacarEnemigoMonstruo1(static_cast<int>(boss->posX) - 20, static_cast<int>(boss->posY), *boss);
    auto minion = std::dynamic_pointer_cast<MonstruoLanzable>(scene->lanzadosComponentCollection.front());
    step(10);
    scene->resetLevel();
    step(40);
    EXPECT_FALSE(minion->active);
    EXPECT_TRUE(minion->removed());
    EXPECT_EQ(scene->componentsCollection.size(), 1U);
}

} // namespace
} // namespace game
