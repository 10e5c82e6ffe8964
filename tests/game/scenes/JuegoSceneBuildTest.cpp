/*
 * Checks what JuegoScene sets up before play: camera constants, stage settings, layer order, the
 * collision edges of tiles, the components made from map objects, and the messages of builds that
 * fail. Some tests build a whole stage with buildStage. The tile and object tests put in a world,
 * a map and, for objects, the layers by hand, then call onNewTile or addObjetos directly. Screen
 * size, smoothing and the asset folder are held in Global and Assets, outside the scene, so they
 * are set before the scene is built.
 */
#include "doubles/services/RecordingAnalyticsTracker.hpp"
#include "game/Assets.hpp"
#include "game/Components/BoteNubrikaComponent.hpp"
#include "game/Components/MonedaComponent.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/ControlClasico.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/support/GameFixture.hpp"
#include "kit/BFPhysics/BFBody.hpp"
#include "kit/BFPhysics/BFPhysicsRigid/BFRigidEdgeShape.hpp"
#include "kit/BFPhysics/BFPhysicsRigid/BFRigidWorld.hpp"
#include "kit/BFTiles/BFTile.hpp"
#include "kit/BFTiles/TileMap.hpp"
#include "kit/utils/Audio/BAudioManager.hpp"
#include "kit/utils/Audio/BMusic.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace game {
namespace {

struct CameraCase {
    int width;
    int height;
    int initCameraY;
    int maxCameraY;
    int spawnCameraY;
    double scaleY;
};

class JuegoSceneBuildTest : public test::GameFixture {};

TEST_F(JuegoSceneBuildTest, TheCameraConstantsFollowTheScreensAspect)
{
    // The expected scaleY is the aspect ratio divided by 4:3: 1280 / 800 = 1.6, and 1.6 / 1.3333 =
    // 1.2. The spawn camera is the smaller of the other two constants, so 900x600 takes the
    // maximum, 236, while 1280x800 takes the initial value, 266.
    const CameraCase cases[] = {
        {800, 600, 200, 180, 180, 1.0},
        {900, 600, 241, 236, 236, 1.125},
        {1280, 800, 266, 270, 266, 1.2},
        {1280, 720, 311, 331, 311, 1.3333},
    };
    for (const auto& c : cases) {
        Global::resolution = {static_cast<double>(c.width), static_cast<double>(c.height)};
        auto scene = JuegoScene::create();
        scene->onResize();
        EXPECT_EQ(scene->INIT_CAMERA_Y, c.initCameraY) << c.width << "x" << c.height;
        EXPECT_EQ(scene->MAX_CAMERA_Y, c.maxCameraY) << c.width << "x" << c.height;
        EXPECT_EQ(scene->spawnCameraY(), c.spawnCameraY) << c.width << "x" << c.height;
        // The tolerance is needed because the last case writes 4/3 as 1.3333, which is off by
        // about 0.00003.
        EXPECT_NEAR(scene->scaleY(), c.scaleY, 1e-4) << c.width << "x" << c.height;
        EXPECT_EQ(harness().runtime().viewport().width, c.width);
        // The global reference is weak, so it has to be locked to compare it, and it must follow
        // each new scene made by the loop.
        EXPECT_EQ(Global::juegoScene.lock(), scene);
    }
}

struct StageCase {
    int stage;
    int maxScrollX;
    double velScroll;
    bool puedePausa;
    int guardado;
    int estado;
    const char* page;
};

TEST_F(JuegoSceneBuildTest, EachStageTakesItsSettingsAndStartsItsMusic)
{
    // Stage 1 is the odd one out: it opens on the instructions, so it doesn't scroll, can't be
    // paused and hasn't begun, and the saved stage reads 0. Stages 2 and 3 start in play and save
    // their own number.
    const StageCase cases[] = {
        {1, 12050, 0.0, false, 0, Global::INSTRUCCIONES_1, "INICIO_ESCENARIO_1/ANDROID"},
        {2, 11950, 2.0, true, 2, Global::JUGANDO, "INICIO_ESCENARIO_2/ANDROID"},
        {3, 11950, 2.0, true, 3, Global::JUGANDO, "INICIO_ESCENARIO_3/ANDROID"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        const auto scene = buildStage(c.stage);
        EXPECT_EQ(scene->MAX_SCROLL_X, c.maxScrollX);
        EXPECT_EQ(scene->VEL_SCROLL, c.velScroll);
        EXPECT_EQ(scene->puedePausa, c.puedePausa);
        EXPECT_EQ(scene->empezar, c.stage != 1);
        EXPECT_EQ(Global::guardadoEscenario, c.guardado);
        EXPECT_EQ(Global::currentEstado, c.estado);
        // Only the last record is compared, so the stage's page has to be the last thing tracked
        // by the build.
        EXPECT_EQ(_tracker->records().back().page, c.page);
        EXPECT_EQ(kit::BAudioManager::CurrentMusic(), Global::sMusica2);
        EXPECT_EQ(Global::sMusica2->volume(), Global::VOLUMEN_MUSICA2);
        EXPECT_EQ(scene->INIT_REAL_CAMERA_Y, scene->INIT_CAMERA_Y);
        EXPECT_EQ(scene->mapa->cameraY(), scene->MAX_CAMERA_Y);
        ASSERT_NE(scene->prota, nullptr);
        // The hero has to be first in the live list, whatever else the map wakes.
        EXPECT_EQ(scene->componentsCollection.front(), scene->prota);
        EXPECT_EQ(scene->prota->bocataActivo, c.stage == 1);
        // Each map holds hearts and a jar for the dormant list.
        EXPECT_FALSE(scene->inactiveComponentsCollection.empty());
    }
}

TEST_F(JuegoSceneBuildTest, TheLayersStackAsBuiltAndOnlyTheHerosTakesTouches)
{
    const auto scene = buildStage(2);
    // Child order is drawing order, with index 0 at the back. Enemies are therefore drawn behind
    // the hero, bosses in front of him and the HUD over everything in the scene.
    const std::vector<std::shared_ptr<platform::DisplayObject>> order = {
        scene->fondo,          scene->mapa,           scene->containerOtros, scene->containerEnemigos,
        scene->containerProta, scene->containerJefes, scene->containerGUI};
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(scene->getChildIndex(*order[i]), static_cast<int>(i));
    }
    EXPECT_TRUE(scene->containerProta->touchable());
    for (const auto& untouchable : {scene->containerOtros, scene->containerGUI}) {
        EXPECT_FALSE(untouchable->touchable());
    }
    EXPECT_FALSE(scene->mapa->touchable());
    // HUD: the logo, the hearts, the score text, bottom to top; the logo centred at (400, 2).
    ASSERT_EQ(scene->containerGUI->numChildren(), 3);
    EXPECT_EQ(scene->containerGUI->getChildAt(0), scene->logoNubrika);
    EXPECT_EQ(scene->logoNubrika->x(), 400.0);
    EXPECT_EQ(scene->logoNubrika->pivotX(), scene->logoNubrika->width() / 2.0);
    // The touch controls stand on the GPU stage, outside the scene.
    EXPECT_EQ(scene->control->parent().get(), &harness().stage());
}

TEST_F(JuegoSceneBuildTest, ALowEndDeviceHasNoBackdrop)
{
    // Both values have to be set before buildStage, because the build decides on the backdrop and
    // the hero's clip takes its smoothing from them.
    Global::suavizado = false;
    Global::suavizadoValue = "none";
    const auto scene = buildStage(3);
    EXPECT_EQ(scene->fondo, nullptr);
    // Without a backdrop the map moves down to index 0, so the indices of the layers are one lower
    // than on other devices.
    EXPECT_EQ(scene->getChildAt(0), scene->mapa);
    EXPECT_EQ(scene->prota->currentAnimation()->smoothingName(), "none");
}

// --- The tile callback's edges ---

struct Edge {
    // End points in pixels, with T and B already less the camera offset. The order of the two
    // points counts, since they are compared one by one.
    double x1, y1, x2, y2;
    double restitution;
    unsigned category;
};

// Turns shapes back into comparable numbers. Box2D holds the vertices in metres, and 30 pixels
// make a metre, the same scale the tests give to BFRigidWorld. The cast to a reference throws if a
// list holds something other than an edge, so a wrong shape can't pass unnoticed.
std::vector<Edge> edgesOf(const std::vector<std::shared_ptr<kit::BFShape>>& shapes)
{
    std::vector<Edge> out;
    for (const auto& shape : shapes) {
        const auto& rigid = dynamic_cast<const kit::BFRigidEdgeShape&>(*shape);
        const b2FixtureDef def = rigid.fixtureFor(b2_staticBody);
        const auto& edge = static_cast<const b2EdgeShape&>(*def.shape);
        out.push_back(
            {static_cast<double>(edge.m_vertex1.x) * 30.0, static_cast<double>(edge.m_vertex1.y) * 30.0,
             static_cast<double>(edge.m_vertex2.x) * 30.0, static_cast<double>(edge.m_vertex2.y) * 30.0,
             static_cast<double>(def.restitution), def.filter.categoryBits});
        // Box2D lets two fixtures collide when each one's mask contains the other's category. With
        // equal bits, an edge meets just the bodies that share a bit with it in both fields.
        EXPECT_EQ(def.filter.categoryBits, def.filter.maskBits);
        EXPECT_EQ(def.friction, 0.0f);
    }
    return out;
}

// Compares by position, so the order in which a tile's edges are made is part of what is tested.
// The size check guards the indexing below; on failure it leaves this function only, and the
// calling test goes on with its next list.
void expectEdges(const std::vector<Edge>& got, const std::vector<Edge>& want, const std::string& what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x1, want[i].x1, 1e-3) << what << " " << i;
        EXPECT_NEAR(got[i].y1, want[i].y1, 1e-3) << what << " " << i;
        EXPECT_NEAR(got[i].x2, want[i].x2, 1e-3) << what << " " << i;
        EXPECT_NEAR(got[i].y2, want[i].y2, 1e-3) << what << " " << i;
        EXPECT_NEAR(got[i].restitution, want[i].restitution, 1e-6) << what << " " << i;
        EXPECT_EQ(got[i].category, want[i].category) << what << " " << i;
    }
}

// The four lists match the scene's four platform lists. An edge in the wrong list fails twice,
// once where it is missing and once where it is extra.
struct TileCase {
    const char* what;
    kit::PropertyRecord properties;
    std::vector<Edge> oneSide, oneSideNoBajar, normales, aplastadoras;
};

TEST_F(JuegoSceneBuildTest, TilePropertiesMakeTheirEdges)
{
    // The tile at row 10, column 3: L 96, R 128, T 320 - 200, B T + 32 (INIT_CAMERA_Y 200 at 4:3).
    const double L = 96, R = 128, T = 120, B = 152;
    // The sides lean: the right one runs from (127, 120) to (128, 152) and the left from (97, 120)
    // to (96, 152), and the left goes to a list of its own. Solid edges have category 3 and
    // one-way tops 4, which share no bit, so a body can meet one kind and pass the other. For
    // left, right, up, down and oneside only presence counts, even with the value false; caer must
    // read exactly true or false, or a one-way top gets no edge.
    const std::vector<TileCase> cases = {
        {"a solid block",
         {{"left", ""}, {"right", ""}, {"down", ""}, {"up", ""}},
         {},
         {},
         {{R - 1, T, R, B, 0.0, 3}, {L, B, R, B, 0.6, 3}, {L, T, R, T, 0.0, 3}},
         {{L + 1, T, L, B, 0.0, 3}}},
        {"a one-way top that may be dropped through, its side ignored",
         {{"oneside", ""}, {"up", ""}, {"left", ""}, {"caer", "true"}},
         {{L, T, R, T, 0.0, 4}},
         {},
         {},
         {}},
        {"a one-way top that may not",
         {{"oneside", ""}, {"up", ""}, {"caer", "false"}},
         {},
         {{L, T, R, T, 0.0, 4}},
         {},
         {}},
        {"up written false still counts", {{"up", "false"}}, {}, {}, {{L, T, R, T, 0.0, 3}}, {}},
        {"a one-way top without caer", {{"oneside", ""}, {"up", ""}}, {}, {}, {}, {}},
        {"a one-way top with another caer", {{"oneside", ""}, {"up", ""}, {"caer", "si"}}, {}, {}, {}, {}},
        {"oneside without up", {{"oneside", ""}, {"right", ""}}, {}, {}, {}, {}},
        {"no edge property", {{"caer", "true"}}, {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        // A new scene for each case starts with empty platform lists, so the edges of one tile
        // can't be counted for the next.
        auto scene = JuegoScene::create();
        // Has to come before onNewTile, because it sets the INIT_CAMERA_Y that is taken off the
        // tile's y: row 10 is 10 * 32 = 320, less 200 gives 120.
        scene->onResize();
        scene->pWorld = std::make_shared<kit::BFRigidWorld>(0.0, 140.0, 30.0);
        scene->mapa = std::make_shared<kit::TileMap>();
        scene->mapa->init(20, 20, 32, 32, 1, 800, 600);
        auto tile = kit::BFTile::create();
        // The order here is layer, row, column, while getTile below takes row, column, layer.
        scene->onNewTile(tile, 0, 10, 3, c.properties);
        expectEdges(edgesOf(scene->plataformasOneSide), c.oneSide, c.what);
        expectEdges(edgesOf(scene->plataformasOneSideNoBajar), c.oneSideNoBajar, c.what);
        expectEdges(edgesOf(scene->plataformasNormales), c.normales, c.what);
        expectEdges(edgesOf(scene->plataformasNormalesAplastadoras), c.aplastadoras, c.what);
        // Whatever its properties, the tile is drawn in its cell.
        EXPECT_EQ(scene->mapa->getTile(10, 3, 0), tile) << c.what;
    }
}

// --- The object table ---

class ObjectTableTest : public test::GameFixture {
protected:
    void SetUp() override
    {
        Global::numPantalla = 2;
        scene = JuegoScene::create();
        show(scene);
        scene->onResize();
        // A stage build leaves these two equal; here that is done by hand, after onResize has
        // worked out INIT_CAMERA_Y.
        scene->INIT_REAL_CAMERA_Y = scene->INIT_CAMERA_Y;
        scene->pWorld = std::make_shared<kit::BFRigidWorld>(0.0, 140.0, 30.0);
        scene->mapa = std::make_shared<kit::TileMap>();
        scene->mapa->init(20, 20, 32, 32, 1, 800, 600);
        // The list holds the addresses of the scene's own pointers, so the loop can fill them in.
        // They are added in the same order as in a real build, and must exist before addObjetos
        // puts pictures on them.
        for (auto* c : {&scene->containerOtros, &scene->containerEnemigos, &scene->containerProta,
                        &scene->containerJefes, &scene->containerGUI}) {
            *c = std::make_shared<platform::Sprite>();
            scene->addChild(*c);
        }
    }

    // Adds one record per name, all at (300, 400), and runs the object table. It doesn't clear
    // componentsInfo itself, so the test decides what a second call adds to the first.
    void objects(std::vector<std::string> names)
    {
        for (const auto& name : names) {
            scene->componentsInfo.push_back({{"name", name}, {"x", "300"}, {"y", "400"}});
        }
        scene->addObjetos();
    }

    std::shared_ptr<JuegoScene> scene;
};

TEST_F(ObjectTableTest, OnlyTheWholeNameProtaMakesTheHeroAndOnlyOnce)
{
    objects({"prota_1", "xprota"});
    EXPECT_EQ(scene->prota, nullptr);
    objects({"prota"});
    ASSERT_NE(scene->prota, nullptr);
    // Kept so that the last check can tell the same hero from a new one in his place, which the
    // size of the list alone wouldn't show.
    const auto first = scene->prota;
    EXPECT_EQ(scene->componentsCollection.size(), 1u);
    EXPECT_EQ(first->_container->parent(), scene->containerProta);
    // Its body 5 pixels above the point it was given (y - 30 - INIT_CAMERA_Y), in metres.
    EXPECT_NEAR(first->body->getPosX(), 10.0, 1e-5);
    EXPECT_NEAR(first->body->getPosY(), (400.0 - 35.0 - scene->INIT_CAMERA_Y) / 30.0, 1e-5);
    // The start position is kept in whole metres: the body's y is (400 - 35 - 200) / 30 = 5.5 and
    // is stored as 5.
    EXPECT_EQ(scene->initBodyProtaX, 10);
    EXPECT_EQ(scene->initBodyProtaY, 5);
    EXPECT_EQ(scene->initProtaY, 5);
    objects({"prota"});
    EXPECT_EQ(scene->prota, first);
    EXPECT_EQ(scene->componentsCollection.size(), 1u);
}

TEST_F(ObjectTableTest, KeysMatchAnywhereInTheNameInTableOrder)
{
    // Four names give three components. The third makes a heart and no hero, because corazon
    // matches inside a name while prota must be the whole of it. The last matches no key and is
    // passed over without an error.
    objects({"corazon_3", "bote_nubrika_1", "prota_corazon", "nothing"});
    auto& dormant = scene->inactiveComponentsCollection;
    ASSERT_EQ(dormant.size(), 3u);
    const auto heart = std::dynamic_pointer_cast<MonedaComponent>(dormant[0]);
    ASSERT_NE(heart, nullptr);
    EXPECT_TRUE(heart->esCorazonFijo());
    // Shown at once, where the map puts it (its picture 14 points left of the body).
    EXPECT_EQ(heart->picture()->parent(), scene->containerEnemigos);
    EXPECT_NEAR(heart->body()->getPosX() * 30.0, 300.0, 1e-3);
    const auto jar = std::dynamic_pointer_cast<BoteNubrikaComponent>(dormant[1]);
    ASSERT_NE(jar, nullptr);
    EXPECT_EQ(jar->posX, 300.0);
    EXPECT_EQ(jar->posY, 405.0);
    // Unlike the heart, the jar has its picture on no layer while it is dormant.
    EXPECT_EQ(jar->image()->parent(), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<MonedaComponent>(dormant[2]), nullptr);
}

TEST_F(ObjectTableTest, RangePropertiesReadAsTileEdges)
{
    const kit::PropertyRecord record{
        {"min", "3"}, {"max", "abc"}, {"minY", "2.7"}, {"pos1X", "3"}, {"name", "x"}};
    // T gives the far edge of the tile: 3 becomes (3 + 1) * 32 = 128, and 2.7 is cut to 2 and
    // gives 96. Text that isn't a number and a property that isn't there both give 0 and not 32,
    // so neither is taken for tile 0.
    const JuegoScene::MapObject o{record, 1, 2, 180};
    EXPECT_EQ(o.T("min"), 128);
    EXPECT_EQ(o.T("max"), 0);
    EXPECT_EQ(o.T("maxY"), 0);
    EXPECT_EQ(o.T("minY"), 96);
    EXPECT_EQ(o.P("pos1X"), 116);
    EXPECT_EQ(o.P("pos2X"), 0);
    EXPECT_FALSE(o.isTrue("fixed"));
    EXPECT_EQ(o.text("name"), "x");
}

// --- Errors of a stage build ---

// An asset folder of the built assets with the first stage's map replaced and some files left out.
class BrokenStageTest : public test::GameFixture {
protected:
    // The scene goes first, while the files it was built from still exist. remove_all deletes the
    // links themselves and doesn't follow them, so the built assets stay.
    void TearDown() override
    {
        dispose();
        std::filesystem::remove_all(folder);
    }

    // Fills the folder with links to the built assets, except for the files in missing and the
    // first map, whose text is written from map. TOVI_ASSETS must be set, since a path can't be
    // made from the null that getenv gives otherwise.
    void useAssets(const std::string& map, const std::vector<std::string>& missing)
    {
        namespace fs = std::filesystem;
        const fs::path built = std::getenv("TOVI_ASSETS");
        // Clears what an earlier case left, because creating a link over an existing name throws.
        fs::remove_all(folder);
        fs::create_directories(folder / "1x");
        for (const auto& entry : fs::directory_iterator(built)) {
            // The 1x folder is a real directory and not a link: files are left out of it and a map
            // is written into it, which through a link would change the built assets.
            if (entry.path().filename() != "1x") {
                fs::create_directory_symlink(entry.path(), folder / entry.path().filename());
            }
        }
        for (const auto& entry : fs::directory_iterator(built / "1x")) {
            const std::string name = entry.path().filename().string();
            // The map's link is skipped even if it isn't listed as missing, because opening the
            // stream below on a link would overwrite the built map.
            if (name != "Mapa_1.tmx" && std::find(missing.begin(), missing.end(), name) == missing.end()) {
                fs::create_symlink(entry.path(), folder / "1x" / name);
            }
        }
        // The temporary stream closes at the end of this statement, so the map is complete on disk
        // before the folder is put to use.
        std::ofstream(folder / "1x" / "Mapa_1.tmx") << map;
        Assets::setAssetFolder(folder);
    }

    // One per test and process: ctest runs the tests side by side.
    std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) /
        ("tovi-broken-stage-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
         "-" + std::to_string(getpid()));
};

TEST_F(BrokenStageTest, EveryErrorOutOfTheBuildNamesTheMap)
{
    std::ifstream in(std::string(std::getenv("TOVI_FIXTURES")) + "/maps/two_divided_layers.tmx");
    std::ostringstream text;
    text << in.rdbuf();
    const std::string twoDivided = text.str();
    std::string rat = twoDivided;
    // The length 36 is that of the searched text, and only its first occurrence goes. One divided
    // layer is left, so the build gets past that error and reaches the monster. If the fixture's
    // text changes, find gives npos and replace throws.
    rat.replace(rat.find("<property name=\"divide\" value=\"10\"/>"), 36, "");
    // A replaced length of 0 makes this an insertion just before the closing tag.
    rat.replace(rat.find("</objectgroup>"), 0, "<object id=\"2\" name=\"rata_1\" x=\"300\" y=\"560\"/>");
    struct Case {
        std::string what;
        std::string map;
        std::vector<std::string> missing;
        std::string message;
    };
    // Each message is only the expected beginning. The missing sheet checks just the map's name in
    // front, as the rest comes from the loader; the third case cuts the document after 200
    // characters, so it ends unfinished.
    const std::vector<Case> cases = {
        // The map streams one layer: both are named, the layer callbacks coming last first.
        {"two divided layers",
         twoDivided,
         {},
         "Mapa_1: las capas 1 y 0 tienen las dos la propiedad divide; el mapa solo divide una"},
        {"a monster whose sheet is missing", rat, {"Rata_Sheet_XML.xml"}, "Mapa_1: "},
        {"a map that does not parse", twoDivided.substr(0, 200), {}, "map \"Mapa_1\": the TMX document"},
    };
    for (const Case& c : cases) {
        useAssets(c.map, c.missing);
        // Stays empty if the build doesn't throw, and an empty message fails the check below. An
        // exception that isn't a runtime_error isn't caught and fails the test as well.
        std::string message;
        try {
            buildStage(1);
        } catch (const std::runtime_error& e) {
            message = e.what();
        }
        // Searching backwards from position 0 can match only at the start, so 0 means that the
        // message begins with the expected text.
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << c.what << ": " << message;
        // The scene is let go before the assets it uses. Both have to go before the next case, so
        // that it loads from its own folder and not from what this one left in memory.
        dispose();
        Assets::disposeAll();
    }
}

TEST_F(BrokenStageTest, AStripWiderThanTheMapIsTheWholeMap)
{
    std::ifstream in(std::string(std::getenv("TOVI_FIXTURES")) + "/maps/two_divided_layers.tmx");
    std::ostringstream text;
    text << in.rdbuf();
    std::string map = text.str();
    // Takes out the first divide property, so the one that remains belongs to layer 1 and the
    // build doesn't stop at two divided layers.
    map.replace(map.find("<property name=\"divide\" value=\"10\"/>"), 36, "");
    // The number is valid as a double but far beyond any int, and converting it directly would be
    // undefined. The strip width therefore has to be limited to the map first, which leaves a
    // single strip.
    map.replace(map.find("value=\"10\""), 10, "value=\"1e300\"");
    useAssets(map, {});
    const auto scene = buildStage(1);
    EXPECT_EQ(scene->mapa->dividedLayer(), 1);
    EXPECT_EQ(scene->mapa->strips().size(), 1u);
}

} // namespace
} // namespace game
