/*
 * Checks how each stage's map yields its boss and how the three bosses throw minions into the
 * level. A throw test gets a boss from nave or enArena, picks a seed so that the random draw gives
 * the wanted kind, calls the scene's sacarEnemigo method and steps frames until the minion has
 * landed. Minions in flight sit in lanzadosComponentCollection, which the tests empty before a new
 * throw so that its front is the one under test. The seed has to be set right before the throw,
 * since another draw in between would use it up.
 */
#include "game/Components/Babosa/BabosaComponent.hpp"
#include "game/Components/Bruja/BrujaComponent.hpp"
#include "game/Components/Diablillo/DiablilloComponent.hpp"
#include "game/Components/Frankestein/FrankesteinComponent.hpp"
#include "game/Components/HombreLobo/HombreLoboComponent.hpp"
#include "game/Components/Momia/MomiaComponent.hpp"
#include "game/Components/MonstruoFinal1/MonstruoFinal1Component.hpp"
#include "game/Components/MonstruoFinal2/MonstruoFinal2Component.hpp"
#include "game/Components/MonstruoFinal3/MonstruoFinal3Component.hpp"
#include "game/Components/Pizarra/PizarraComponent.hpp"
#include "game/Components/Rata/RataComponent.hpp"
#include "game/Components/Taza/TazaComponent.hpp"
#include "game/Components/Vampiro/VampiroComponent.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/support/BossArena.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "kit/utils/PropertyRecord.hpp"
#include "kit/utils/Random/BRandom.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace game {
namespace {

class JuegoSceneBossTest : public test::BossArena {
protected:
    // The cast matches C and anything derived from it, and list order decides between several
    // matches. The result is null when nothing matches, so callers test or assert it before use.
    template <class C> static std::shared_ptr<C> primero(const std::vector<std::shared_ptr<Component>>& list)
    {
        for (const auto& c : list) {
            if (auto found = std::dynamic_pointer_cast<C>(c)) {
                return found;
            }
        }
        return nullptr;
    }

    // Counts by dynamic type like primero, so an object of a class derived from C is counted too.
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
        // The throw tests read posX and posY only after this call, so their distances are measured
        // from the hover point and not from the spawn point.
        boss->colocarPosicion(punto);
        return boss;
    }

    // A later boss (the necromancer or the Count), dormant at the screen point (650, 250 above the
    // hero), in the arena [200, 800].
    template <class Jefe> std::shared_ptr<Jefe> enArena()
    {
        // The same S is taken off y and handed to the constructor, so both uses must come from one
        // reading. The bounds 200 and 800 also matter to the necromancer test, which expects
        // ranges that end at 800.
        const int S = scene->spawnCameraY();
        return dormant(std::make_shared<Jefe>(
            static_cast<int>(mapX(650.0)), static_cast<int>(mapY(heroY() - 250.0)) - S, 200, 800, *scene, S));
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
        // The expected counts come from the map's own records, so cups and paintings can be added
        // to a map without touching this test. Every record needs numeric x and y, matched or not,
        // because std::stoi throws on text that doesn't start with a number.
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
        // Exactly one boss of the stage's own class and none of the other two, which also catches
        // a map that has no boss record and so skips the checks in the loop above.
        EXPECT_EQ(cuantos<MonstruoFinal1Component>(dormidos), stage == 1 ? 1 : 0);
        EXPECT_EQ(cuantos<MonstruoFinal2Component>(dormidos), stage == 2 ? 1 : 0);
        EXPECT_EQ(cuantos<MonstruoFinal3Component>(dormidos), stage == 3 ? 1 : 0);
        // The first cup in the dormant list is compared with the first cup record, so this relies
        // on the build keeping record order. A record at y 400 gives a cup at 430.
        if (auto cup = primero<TazaComponent>(dormidos)) {
            for (const auto& record : built->componentsInfo) {
                if (record.get("name").find("taza") != std::string::npos) {
                    EXPECT_EQ(cup->posX, std::stoi(record.get("x")));
                    EXPECT_EQ(cup->posY, std::stoi(record.get("y")) + 30);
                    break;
                }
            }
        }
        // Paintings shift on both axes: a record at (300, 400) gives (280, 410). The break
        // matters, since later records belong to other paintings.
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
    // One throw from a hover point: rata is the kind the draw must give, caida the pixels between
    // the throw's height and the landing, izquierda the side it goes to. The drop depends on the
    // point, so {2, true, 105, true} is a rat from point 2 that lands 105 lower, to the left.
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
        // The predicate repeats the draw that picks the minion: 500 or less out of 0 to 1000 is a
        // rat, more is a slug. It holds only while the throw makes this draw first and with the
        // same bounds.
        seedFor([&] { return (kit::BRandom::getInt(0, 1000) <= 500) == c.rata; });
        const int gritos = timesPlayed(Global::sGrito2);
        scene->sacarEnemigoMonstruo1(x, y, *boss);
        EXPECT_EQ(timesPlayed(Global::sGrito2), gritos + 1);
        // Must stop the test on failure, because front() on an empty container is undefined.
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
        // Multiplying by lado makes the distance positive for either side: a minion 90 pixels left
        // of x gives -90 * -1 = 90. The reach may be 50 to 150, widened by one VEL_X because the
        // minion may already have taken a walking step.
        const double lado = c.izquierda ? -1.0 : 1.0;
        const double alcance = (minion->posX - x) * lado;
        EXPECT_GE(alcance, 50.0 - minion->VEL_X);
        EXPECT_LE(alcance, 150.0 + minion->VEL_X);
        EXPECT_NEAR(minion->posY, y + c.caida, 1e-9);
        EXPECT_TRUE(minion->active);
        EXPECT_EQ(minion->direccion, lado);
        EXPECT_EQ(minion->_container->scaleX(), lado);
        // The patrol range lies on the side of the throw and starts at x. With x at 700, a left
        // throw gives 100 to 700 and a right throw 700 to 1250.
        EXPECT_EQ(minion->minX(), c.izquierda ? x - 600 : x);
        EXPECT_EQ(minion->maxX(), c.izquierda ? x : x + 550);
        // Once landed, the minion must have left the list of thrown ones, or it would still count
        // as being in flight.
        EXPECT_TRUE(scene->lanzadosComponentCollection.empty());
        minion->setRemoveMe(true);
    }
}

// What a thrower's landing looks like for one minion: the kind, the drop and the side.
struct Lanzamiento {
    // Both ends of the draw that selects the kind, passed to seedDraw. The cases use 0 to 333, 334
    // to 666 and 667 to 1000, so they meet without overlapping.
    int desde;
    int hasta;
    bool izquierda;
    int caida;
    bool (*esDeLaClase)(const Component&);
    // True when waking marks the end of the throw and the minion then has a walking direction to
    // check. When false, the test steps a fixed number of frames.
    bool camina;
};

// Casting the address gives null on a mismatch, where a reference cast would throw. Each instance
// is a plain function, so its address fits the esDeLaClase pointers in the tables.
template <class C> bool es(const Component& c)
{
    return dynamic_cast<const C*>(&c) != nullptr;
}

TEST_F(JuegoSceneBossTest, TheNecromancerThrowsAWerewolfAnImpOrAWitchThatLandsInHisArena)
{
    auto boss = enArena<MonstruoFinal2Component>();
    const Lanzamiento casos[] = {
        {0, 333, true, 70, es<HombreLoboComponent>, true},
        {334, 666, false, -40, es<DiablilloComponent>, true},
        {667, 1000, true, 70, es<BrujaComponent>, false},
        {667, 1000, false, 70, es<BrujaComponent>, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.desde);
        // The facing has the opposite sign to the throw: 1.0 sends the minion left, where lado is
        // -1, and -1.0 sends it right.
        boss->setFacing(c.izquierda ? 1.0 : -1.0);
        scene->lanzadosComponentCollection.clear();
        const int x = static_cast<int>(boss->posX) - 20;
        const int y = static_cast<int>(boss->posY);
        seedDraw(c.desde, c.hasta);
        scene->sacarEnemigoMonstruo2(x, y, *boss);
        ASSERT_EQ(scene->lanzadosComponentCollection.size(), 1U);
        auto minion =
            std::dynamic_pointer_cast<MonstruoComponent>(scene->lanzadosComponentCollection.front());
        ASSERT_NE(minion, nullptr);
        EXPECT_TRUE(c.esDeLaClase(*minion));
        // Read from the minion and not from y, so caida counts from the height where it really
        // starts. Y grows downwards, so the imp's -40 means that it ends 40 pixels higher.
        const double desdeY = minion->posY;
        // The witch wakes by herself on screen while the throw still carries her.
        if (c.camina) {
            // The limit of 40 frames turns a minion that never wakes into a failed check below
            // instead of an endless loop.
            for (int i = 0; i < 40 && !minion->active; ++i) {
                step();
            }
        } else {
            step(31);
        }
        const double lado = c.izquierda ? -1.0 : 1.0;
        EXPECT_GT((minion->posX - x) * lado, 40.0);
        EXPECT_NEAR(minion->posY, desdeY + c.caida, 1e-9);
        EXPECT_TRUE(minion->active);
        EXPECT_EQ(minion->_container->scaleX(), lado);
        if (c.camina) {
            EXPECT_EQ(minion->direccion, lado);
        }
        // Thrown either way, the minion ends with the range that ends at the arena's right end.
        EXPECT_EQ(minion->minX(), 800 - 600);
        EXPECT_EQ(minion->maxX(), 800);
        minion->setRemoveMe(true);
        step();
    }
}

TEST_F(JuegoSceneBossTest, TheCountsMinionsLandOnTheLowerFloorFromEitherLevel)
{
    auto boss = enArena<MonstruoFinal3Component>();
    // The drop from level 2 is 150 more than from level 1: 210 against 60 for the mummy, 220
    // against 70 for the vampire. Only posicion is set, the Count himself isn't moved, so the
    // drops are all measured from the same y.
    const struct {
        int desde;
        int hasta;
        int posicion;
        int caida;
        bool (*esDeLaClase)(const Component&);
    } casos[] = {
        {0, 333, 1, 60, es<MomiaComponent>},          {0, 333, 2, 210, es<MomiaComponent>},
        {334, 666, 2, 210, es<FrankesteinComponent>}, {667, 1000, 1, 70, es<VampiroComponent>},
        {667, 1000, 2, 220, es<VampiroComponent>},
    };
    for (const auto& c : casos) {
        // The sum differs for each case, for example 334 + 2 = 336, so a failure message points to
        // one row.
        SCOPED_TRACE(c.desde + c.posicion);
        boss->posicion = c.posicion;
        scene->lanzadosComponentCollection.clear();
        const int x = static_cast<int>(boss->posX) - 20;
        const int y = static_cast<int>(boss->posY);
        seedDraw(c.desde, c.hasta);
        scene->sacarEnemigoMonstruo3(x, y, *boss);
        ASSERT_EQ(scene->lanzadosComponentCollection.size(), 1U);
        auto minion =
            std::dynamic_pointer_cast<MonstruoComponent>(scene->lanzadosComponentCollection.front());
        ASSERT_NE(minion, nullptr);
        EXPECT_TRUE(c.esDeLaClase(*minion));
        for (int i = 0; i < 40 && !minion->active; ++i) {
            step();
        }
        EXPECT_NEAR(minion->posY, y + c.caida, 1e-9);
        EXPECT_EQ(minion->_container->scaleX(), -1.0);
        if (auto vampiro = std::dynamic_pointer_cast<VampiroComponent>(minion)) {
            // The vampire's reference height has to be the landing height: thrown from y 100 on
            // level 2 it is 320, not 100.
            EXPECT_EQ(vampiro->initPosY, y + c.caida);
        }
        minion->setRemoveMe(true);
        step();
    }
}

TEST_F(JuegoSceneBossTest, BothLaterBossesSummonFromTwentyPixelsLeftOfThemWhateverTheirFacing)
{
    auto nigromante = enArena<MonstruoFinal2Component>();
    fight(*nigromante);
    nigromante->setFacing(-1.0);
    nigromante->stateMachine().changeState(nigromante->atacar2State);
    // The necromancer's minion leaves when the summon clip ends.
    const int clip = static_cast<int>(nigromante->_atacar2->totalTime() * 60.0);
    int frames = 0;
    while (scene->lanzadosComponentCollection.empty() && frames < 2 * clip) {
        step();
        ++frames;
    }
    EXPECT_NEAR(frames, clip, 2);
    ASSERT_EQ(scene->lanzadosComponentCollection.size(), 1U);
    auto minion = std::dynamic_pointer_cast<MonstruoComponent>(scene->lanzadosComponentCollection.front());
    EXPECT_EQ(minion->posX, static_cast<int>(nigromante->posX - 20.0));
    step(31);
    // The minion starts 20 pixels left of the boss but is thrown right, so it has to cross him
    // during the flight.
    EXPECT_GT(minion->posX, nigromante->posX);

    // The first boss and his minion have to go, or the size check below would count more than the
    // Count's throw.
    nigromante->removeFromScene();
    scene->lanzadosComponentCollection.clear();
    auto conde = enArena<MonstruoFinal3Component>();
    fight(*conde);
    conde->girar(-1.0);
    // The Count's leaves at once.
    conde->stateMachine().changeState(conde->atacar2State);
    ASSERT_EQ(scene->lanzadosComponentCollection.size(), 1U);
    minion = std::dynamic_pointer_cast<MonstruoComponent>(scene->lanzadosComponentCollection.front());
    EXPECT_EQ(minion->posX, static_cast<int>(conde->posX - 20.0));
}

TEST_F(JuegoSceneBossTest, AThrowThatEndsAfterARetryBringsNothingBack)
{
    auto boss = nave(1);
    scene->sacarEnemigoMonstruo1(static_cast<int>(boss->posX) - 20, static_cast<int>(boss->posY), *boss);
    // Holding the pointer keeps the minion alive after the reset, so its state can still be read.
    auto minion = std::dynamic_pointer_cast<MonstruoLanzable>(scene->lanzadosComponentCollection.front());
    step(10);
    scene->resetLevel();
    // Ten frames before the reset leave the throw unfinished, and 40 more go well past the 31 in
    // which the other tests see it end. A landing that still ran would wake the minion or add it
    // to the live list.
    step(40);
    EXPECT_FALSE(minion->active);
    EXPECT_TRUE(minion->removed());
    EXPECT_EQ(scene->componentsCollection.size(), 1U);
}

} // namespace
} // namespace game
