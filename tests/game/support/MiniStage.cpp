/*
 * Builds a small playable scene from rows of text instead of a map file. Each character becomes a
 * tile's properties, the tiles go through the scene's own onNewTile, and the platform bodies are
 * then made from the scene's shape lists. The hero comes last, as an object record, before the run
 * is started. The order matters: world and map before tiles, tiles before bodies, containers
 * before objects.
 */
#include "game/support/MiniStage.hpp"

#include "game/Global.hpp"
#include "game/MyContactListener.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/support/GameFixture.hpp"
#include "kit/BFPhysics/BFBody.hpp"
#include "kit/BFPhysics/BFPhysicsRigid/BFRigidWorld.hpp"
#include "kit/BFTiles/BFTile.hpp"
#include "kit/BFTiles/TileMap.hpp"
#include "kit/bfIA/IAManager.hpp"
#include "kit/utils/PropertyRecord.hpp"
#include "platform/display/Sprite.hpp"

namespace game::test {

namespace {

kit::PropertyRecord propiedades(char c)
{
    switch (c) {
    case '#':
        return {{"up", ""}, {"down", ""}, {"left", ""}, {"right", ""}};
    case '=':
        return {{"up", "true"}};
    case '|':
        return {{"left", "true"}};
    case '-':
        // Differs from '_' only in "caer".
        return {{"oneside", "true"}, {"up", "true"}, {"caer", "true"}};
    case '_':
        return {{"oneside", "true"}, {"up", "true"}, {"caer", "false"}};
    // Any other character, such as a space, gives an empty record, which the builder skips, so no
    // tile is made there.
    default:
        return {};
    }
}

} // namespace

std::shared_ptr<JuegoScene> buildMiniStage(GameFixture& fixture, const std::vector<std::string>& rows,
                                           int heroX, int heroY, bool scroll)
{
    Global::numPantalla = 2;
    auto scene = JuegoScene::create();
    fixture.show(scene);
    scene->onResize();
    scene->INIT_REAL_CAMERA_Y = scene->INIT_CAMERA_Y;
    kit::IAManager::init();
    scene->pWorld = std::make_shared<kit::BFRigidWorld>(0.0, 140.0, JuegoScene::PIXEL_METER, false);
    scene->pWorld->setContactListener(std::make_shared<MyContactListener>());

    // Rows may differ in length: the longest sets the width, and shorter ones simply have no tiles
    // beyond their end.
    std::size_t width = 0;
    for (const auto& row : rows) {
        width = std::max(width, row.size());
    }
    scene->mapa = std::make_shared<kit::TileMap>();
    // At least 30 tiles, or 960 pixels, so that the map is wider than the 800-pixel view even for
    // short rows.
    scene->mapa->init(static_cast<int>(std::max<std::size_t>(width, 30)), static_cast<int>(rows.size()), 32,
                      32, 1, 800, 600);
    scene->mapa->setCameraY(scene->MAX_CAMERA_Y);
    scene->addChild(scene->mapa);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const auto props = propiedades(rows[r][c]);
            if (!props.empty()) {
                scene->onNewTile(kit::BFTile::create(), 0, static_cast<int>(r), static_cast<int>(c), props);
            }
        }
    }

    // Added in drawing order, so the GUI container ends up above the others.
    for (auto* container : {&scene->containerOtros, &scene->containerEnemigos, &scene->containerProta,
                            &scene->containerJefes, &scene->containerGUI}) {
        *container = std::make_shared<platform::Sprite>();
        scene->addChild(*container);
    }
    auto body = [&](const std::vector<std::shared_ptr<kit::BFShape>>& shapes, int tipo) {
        auto b = scene->pWorld->createBody(shapes, kit::BFBody::STATIC, true);
        // Tags the body with its kind of platform; the second field stays null.
        b->setUserData(MyContactListener::UserData{tipo, nullptr});
        return b;
    };
    scene->bodyPlataformasOneSide = body(scene->plataformasOneSide, JuegoScene::ONE_SIDE_PLATFORM);
    scene->bodyPlataformasOneSideNoBajar =
        body(scene->plataformasOneSideNoBajar, JuegoScene::ONE_SIDE_PLATFORM_NO_ABAJO);
    scene->bodyPlataformasNormales = body(scene->plataformasNormales, JuegoScene::NORMAL_PLATFORM);
    scene->bodyPlataformasNormalesAplastadoras =
        body(scene->plataformasNormalesAplastadoras, JuegoScene::NORMAL_PLATFORM_APLASTADORA);

    // The position is passed as text, because the record holds strings.
    scene->componentsInfo.push_back(
        kit::PropertyRecord{{"name", "prota"}, {"x", std::to_string(heroX)}, {"y", std::to_string(heroY)}});
    scene->addObjetos();
    // A 60-tile row gives 60 × 32 − 800 = 1120.
    scene->MAX_SCROLL_X = static_cast<int>(width) * 32 - 800;
    scene->puedePausa = true;
    scene->doEmpezar();
    // Set after doEmpezar, so that the caller's choice stands whatever speed the start sets.
    scene->VEL_SCROLL = scroll ? 2.0 : 0.0;
    // As after a key press that never ends: the touch controls are not read, so the tests' flags
    // stand.
    scene->cntContoles = 1 << 30;
    return scene;
}

} // namespace game::test
