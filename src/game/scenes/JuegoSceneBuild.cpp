// The play scene's stage build: the stage table, the screen layout, the physics world, the map with
// its platform edges, the containers, the object table and the start of the run.
#include "game/Assets.hpp"
#include "game/Components/Aracnido/AracnidoComponent.hpp"
#include "game/Components/Babosa/BabosaComponent.hpp"
#include "game/Components/BoteNubrikaComponent.hpp"
#include "game/Components/Bruja/BrujaComponent.hpp"
#include "game/Components/Component.hpp"
#include "game/Components/Diablillo/DiablilloComponent.hpp"
#include "game/Components/Duende/DuendeComponent.hpp"
#include "game/Components/Esqueleto/EsqueletoComponent.hpp"
#include "game/Components/Fantasma/FantasmaComponent.hpp"
#include "game/Components/Frankestein/FrankesteinComponent.hpp"
#include "game/Components/Gargola/GargolaComponent.hpp"
#include "game/Components/Gusano/GusanoComponent.hpp"
#include "game/Components/HombreLobo/HombreLoboComponent.hpp"
#include "game/Components/Mago/MagoComponent.hpp"
#include "game/Components/Momia/MomiaComponent.hpp"
#include "game/Components/MonstruoFinal1/MonstruoFinal1Component.hpp"
#include "game/Components/MonstruoFinal2/MonstruoFinal2Component.hpp"
#include "game/Components/MonstruoFinal3/MonstruoFinal3Component.hpp"
#include "game/Components/Pizarra/PizarraComponent.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/Components/Rata/RataComponent.hpp"
#include "game/Components/Taza/TazaComponent.hpp"
#include "game/Components/Vampiro/VampiroComponent.hpp"
#include "game/Global.hpp"
#include "game/MyContactListener.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/BFPhysics/BFBody.hpp"
#include "kit/BFPhysics/BFPhysicsRigid/BFRigidWorld.hpp"
#include "kit/BFPhysics/BFShape.hpp"
#include "kit/BFTiles/BFSprite.hpp"
#include "kit/BFTiles/BFTile.hpp"
#include "kit/BFTiles/TMXTileMapLoader.hpp"
#include "kit/BFTiles/TileMap.hpp"
#include "kit/bfIA/IAManager.hpp"
#include "kit/utils/Audio/BAudioManager.hpp"
#include "kit/utils/Audio/BMusic.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/core/KeyboardEvent.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextureAtlas.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace game {

namespace {

// Gravity of the stage's world, metres per second squared (y downward).
constexpr double GRAVEDAD = 140.0;
// Strips of a divided layer shown at a time.
constexpr int TIRAS_VISIBLES = 3;

// A whole text as a number; nullopt when it is not one.
std::optional<double> numero(const std::string& text)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin < end && *begin == ' ') {
        ++begin;
    }
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

// The key of the stage's map, which its errors name: stages other than 2 and 3 play the first map.
std::string mapaKey()
{
    return "Mapa_" +
           std::to_string(Global::numPantalla == 2 || Global::numPantalla == 3 ? Global::numPantalla : 1);
}

int entero(const std::string& text)
{
    const auto value = numero(text);
    return value ? static_cast<int>(std::trunc(*value)) : 0;
}

// 200 + 250 × (aspect − 4/3) and 180 + 340 × (aspect − 4/3), truncated toward zero. The three
// spellings of 4/3 (here and in the vertical scale) are distinct constants of the layout.
int initCameraY(double aspect)
{
    return static_cast<int>(std::trunc(200.0 + 250.0 * (aspect - 1.3333333333)));
}

int maxCameraY(double aspect)
{
    return static_cast<int>(std::trunc(180.0 + 340.0 * (aspect - 1.333333)));
}

double aspecto()
{
    return Global::resolution.x / Global::resolution.y;
}

// --- The object table ---------------------------------------------------------------------------
//
// One row per kind of map object, tested in this order against each object's name; the first row
// that matches makes the object's components. "prota" must be the whole name; every other key
// matches anywhere in the name ("rata_2" makes a rat). The rows of the game, in their order:
//   prota, esqueleto, babosa, rata, aracnido, gusano, fantasma, gargola, bruja, mago, lobo, franki,
//   momia, vampiro, diablos, duende, taza, cuadro, bote_nubrika, monstruo_final_1, monstruo_final_2,
//   monstruo_final_3, corazon.
// A kind whose class is not written yet has no row: its objects are ignored until it gets one. To
// add a kind, include its header and put one line in its place in the list, such as
//   {"rata", [](JuegoScene& s, const JuegoScene::MapObject& o) {
//        dormido(s, std::make_shared<RataComponent>(o.x, o.y - o.S + 35, o.T("min"), o.T("max"), s, o.S));
//    }},
// (dormido appends to the dormant list without showing anything: the component adds itself to the
// display when it wakes).

using Hacer = void (*)(JuegoScene&, const JuegoScene::MapObject&);

struct Fila {
    std::string_view key;
    Hacer hacer;
};

void dormido(JuegoScene& scene, std::shared_ptr<Component> component)
{
    scene.inactiveComponentsCollection.push_back(std::move(component));
}

void hacerProta(JuegoScene& s, const JuegoScene::MapObject& o)
{
    if (s.prota) {
        return;
    }
    s.prota = std::make_shared<ProtaComponente>(o.x, o.y - 30 - s.INIT_CAMERA_Y, s, s.INIT_CAMERA_Y,
                                                Global::numPantalla == 1);
    s.prota->addToScene();
    s.componentsCollection.push_back(s.prota);
    s.initProtaY = static_cast<int>(std::trunc(s.prota->body->getPosY()));
    s.initBodyProtaX = static_cast<int>(std::trunc(s.prota->body->getPosX()));
    s.initBodyProtaY = static_cast<int>(std::trunc(s.prota->body->getPosY()));
}

// The walkers whose scene may open either end of the range.
template <class M> void caminanteConLimites(JuegoScene& s, const JuegoScene::MapObject& o)
{
    auto m = std::make_shared<M>(o.x, o.y - o.S + 15, o.T("min"), o.T("max"), s, o.S);
    m->noLimitMinX = o.isTrue("noLimitMinX");
    m->noLimitMaxX = o.isTrue("noLimitMaxX");
    dormido(s, std::move(m));
}

const Fila FILAS[] = {
    {"prota", hacerProta},
    {"esqueleto",
     [](JuegoScene& s, const JuegoScene::MapObject& o) {
         dormido(s, std::make_shared<EsqueletoComponent>(o.x, o.y - o.S + 15, o.T("min"), o.T("max"), s, o.S,
                                                         o.isTrue("fixed")));
     }},
    {"babosa",
     [](JuegoScene& s, const JuegoScene::MapObject& o) {
         dormido(s, std::make_shared<BabosaComponent>(o.x, o.y - o.S + 30, o.T("min"), o.T("max"), s, o.S));
     }},
    {"rata",
     [](JuegoScene& s, const JuegoScene::MapObject& o) {
         dormido(s, std::make_shared<RataComponent>(o.x, o.y - o.S + 35, o.T("min"), o.T("max"), s, o.S));
     }},
    {"aracnido",
     [](JuegoScene& s, const JuegoScene::MapObject& o) {
         dormido(s, std::make_shared<AracnidoComponent>(o.x, o.y - o.S, o.T("min"), o.T("max"), s, o.S));
     }},
    {"gusano",
     [](JuegoScene& s, const JuegoScene::MapObject& o) {
         dormido(s, std::make_shared<GusanoComponent>(o.x, o.y - o.S, o.T("min"), o.T("max"), s, o.S));
     }},
    {"fantasma",
     [](JuegoScene& s, const JuegoScene::MapObject& o) {
         dormido(s, std::make_shared<FantasmaComponent>(o.x, o.y - o.S + 15, o.T("min"), o.T("max"),
                                                        o.T("minY"), o.T("maxY"), s, o.S));
     }},
    {"gargola",
     [](JuegoScene& s, const JuegoScene::MapObject& o) {
         dormido(s, std::make_shared<GargolaComponent>(o.x, o.y - o.S + 50, o.T("min"), o.T("max"),
                                                       o.T("minY"), o.T("maxY"), o.text("lado"), s, o.S));
     }},
    {"bruja",
     [](JuegoScene& s, const JuegoScene::MapObject& o) {
         dormido(s, std::make_shared<BrujaComponent>(o.x, o.y - o.S + 15, o.T("min"), o.T("max"), o.T("minY"),
                                                     o.T("maxY"), s, o.S));
     }},
    {"mago",
     [](JuegoScene& s, const JuegoScene::MapObject& o) {
         dormido(s, std::make_shared<MagoComponent>(o.P("pos1X"), o.P("pos1Y"), o.P("pos2X"), o.P("pos2Y"),
                                                    o.P("pos3X"), o.P("pos3Y"), s, o.S));
     }},
    {"lobo",
     [](JuegoScene& s, const JuegoScene::MapObject& o) {
         dormido(s,
                 std::make_shared<HombreLoboComponent>(o.x, o.y - o.S + 35, o.T("min"), o.T("max"), s, o.S));
     }},
    {"franki", caminanteConLimites<FrankesteinComponent>},
    {"momia", caminanteConLimites<MomiaComponent>},
    {"vampiro",
     [](JuegoScene& s, const JuegoScene::MapObject& o) {
         auto vampiro = std::make_shared<VampiroComponent>(o.x, o.y - o.S + 30, o.T("min"), o.T("max"),
                                                           o.T("minY"), o.T("maxY"), s, o.S);
         vampiro->noLimitMinX = o.isTrue("noLimitMinX");
         vampiro->noLimitMaxX = o.isTrue("noLimitMaxX");
         dormido(s, vampiro);
     }},
    {"diablos",
     [](JuegoScene& s, const JuegoScene::MapObject& o) {
         const int y = o.y - o.S + 35;
         dormido(s, std::make_shared<DiablilloComponent>(o.x, y, s, o.S));
         dormido(s, std::make_shared<DiablilloComponent>(o.x + 30, y - 50, s, o.S));
         dormido(s, std::make_shared<DiablilloComponent>(o.x + 30, y + 50, s, o.S));
     }},
    {"duende",
     [](JuegoScene& s, const JuegoScene::MapObject& o) {
         for (const int k : {0, 20, 40, 60}) {
             dormido(s, std::make_shared<DuendeComponent>(o.x + k, o.y - o.S + 30, o.T("min"), o.T("max"), s,
                                                          o.S));
         }
     }},
    {"taza",
     [](JuegoScene& s, const JuegoScene::MapObject& o) {
         dormido(s, std::make_shared<TazaComponent>(o.x, o.y - o.S + 30, s, o.S));
     }},
    {"cuadro",
     [](JuegoScene& s, const JuegoScene::MapObject& o) {
         dormido(s, std::make_shared<PizarraComponent>(o.x - 20, o.y - o.S + 10, s, o.S));
     }},
    {"bote_nubrika",
     [](JuegoScene& s, const JuegoScene::MapObject& o) {
         dormido(s, std::make_shared<BoteNubrikaComponent>(o.x, o.y - o.S + 5, s, o.S));
     }},
    {"monstruo_final_1",
     [](JuegoScene& s, const JuegoScene::MapObject& o) {
         dormido(s, std::make_shared<MonstruoFinal1Component>(o.x, o.y - o.S, s, o.S));
     }},
    {"monstruo_final_2",
     [](JuegoScene& s, const JuegoScene::MapObject& o) {
         dormido(s,
                 std::make_shared<MonstruoFinal2Component>(o.x, o.y - o.S, o.T("min"), o.T("max"), s, o.S));
     }},
    {"monstruo_final_3",
     [](JuegoScene& s, const JuegoScene::MapObject& o) {
         dormido(s,
                 std::make_shared<MonstruoFinal3Component>(o.x, o.y - o.S, o.T("min"), o.T("max"), s, o.S));
     }},
    {"corazon", [](JuegoScene& s, const JuegoScene::MapObject& o) { s.addMoneda(6, o.x, o.y, true); }},
};

} // namespace

// --- MapObject ---

int JuegoScene::MapObject::T(std::string_view property) const
{
    const std::string* value = record.find(property);
    const auto n = value ? numero(*value) : std::nullopt;
    return n ? static_cast<int>(std::trunc(*n)) * 32 + 32 : 0;
}

int JuegoScene::MapObject::P(std::string_view property) const
{
    const std::string* value = record.find(property);
    const auto n = value ? numero(*value) : std::nullopt;
    return n ? static_cast<int>(std::trunc(*n)) * 32 + 20 : 0;
}

std::string JuegoScene::MapObject::text(std::string_view property) const
{
    return record.get(property);
}

bool JuegoScene::MapObject::isTrue(std::string_view property) const
{
    return record.get(property) == "true";
}

// --- Build ---

void JuegoScene::init()
{
    // The loader names the map in its own errors; the callbacks, the objects' components and the
    // assets they load do not, and a modder must be told which map to look at.
    const std::string key = mapaKey();
    try {
        construir();
    } catch (const std::exception& e) {
        const std::string_view message = e.what();
        if (message.starts_with(key + ":") || message.starts_with("map \"" + key + "\"")) {
            throw;
        }
        throw std::runtime_error(key + ": " + std::string(message));
    }
}

void JuegoScene::construir()
{
    if (!Global::suavizado) {
        setStageQuality(false);
    }
    aplicarEscenario();
    guardarProgreso();
    crearPantallas();
    INIT_REAL_CAMERA_Y = initCameraY(aspecto());
    crearBtnPause();
    onResize();
    kit::IAManager::init();
    crearMundo();
    if (Global::suavizado) {
        // The first stage's backdrop serves every stage.
        fondo = std::make_shared<platform::Image>(
            Assets::getTextures("Pantalla1_BMP", "Pantalla1_XML", "fondo_trasero01").front());
        fondo->setSmoothing("none");
        fondo->setTouchable(false);
        addChildAt(fondo, 0);
    }
    cargarMapa();
    crearContenedores();
    crearCuerpos();
    addObjetos();
    if (!prota) {
        throw std::runtime_error(mapaKey() + ": el mapa no tiene el objeto \"prota\"");
    }
    addLogo();
    if (Global::numPantalla == 1) {
        mostrarEmpezar();
    } else {
        doEmpezar();
    }
    auto& keys = Global::rt().keyboard();
    _keyDownId = keys.addEventListener<platform::KeyboardEvent>(
        platform::KeyboardEvent::KEY_DOWN, _life.guard([this](platform::KeyboardEvent& e) { onKeyDown(e); }));
    _keyUpId = keys.addEventListener<platform::KeyboardEvent>(
        platform::KeyboardEvent::KEY_UP, _life.guard([this](platform::KeyboardEvent& e) { onKeyUp(e); }));
    Global::sMusica2->setVolume(Global::VOLUMEN_MUSICA2);
    kit::BAudioManager::playMusic(Global::sMusica2);
}

void JuegoScene::aplicarEscenario()
{
    switch (Global::numPantalla) {
    case 2:
        Global::guardadoEscenario = 2;
        Global::trackEscenario2();
        MAX_SCROLL_X = 11950;
        VEL_SCROLL = 2.0;
        puedePausa = true;
        break;
    case 3:
        Global::guardadoEscenario = 3;
        Global::trackEscenario3();
        MAX_SCROLL_X = 11950;
        VEL_SCROLL = 2.0;
        puedePausa = true;
        break;
    default:
        Global::guardadoEscenario = 0;
        Global::trackEscenario1();
        MAX_SCROLL_X = 12050;
        // The intro bubble holds the scroll and the pause until it closes.
        VEL_SCROLL = 0.0;
        puedePausa = false;
        break;
    }
}

void JuegoScene::onResize()
{
    Global::rt().setViewport({0.0, 0.0, Global::resolution.x, Global::resolution.y});
    const double aspect = aspecto();
    // Keeps map pixels square on any aspect: the view is 600 × (4/3) / aspect map pixels high.
    setScaleY(aspect / 1.3333333333333);
    INIT_CAMERA_Y = initCameraY(aspect);
    MAX_CAMERA_Y = maxCameraY(aspect);
    layoutPantallas();
}

void JuegoScene::crearMundo()
{
    pWorld = std::make_shared<kit::BFRigidWorld>(0.0, GRAVEDAD, PIXEL_METER, false);
    pWorld->setContactListener(std::make_shared<MyContactListener>());
}

void JuegoScene::cargarMapa()
{
    const std::string mapKey = mapaKey();
    const std::string atlasName = "Pantalla" + mapKey.substr(mapKey.find('_') + 1);

    kit::TMXTileMapLoader::addCallbackLayers(
        _life.guard([this](const std::shared_ptr<kit::BFSprite>& layer,
                           const kit::PropertyRecord& properties) { onNewLayer(layer, properties); }));
    kit::TMXTileMapLoader::addCallbackTiles(_life.guard(
        [this](const std::shared_ptr<kit::BFTile>& tile, int layer, int row, int col,
               const kit::PropertyRecord& properties) { onNewTile(tile, layer, row, col, properties); }));
    kit::TMXTileMapLoader::addCallbackObjects(
        _life.guard([this](const kit::PropertyRecord& record) { onNewObject(record); }));

    mapa = std::make_shared<kit::TileMap>();
    mapa->setCameraY(MAX_CAMERA_Y);
    {
        // The maps always come from the full-size set; the stage atlas follows the active scale.
        const std::string xml = Assets::fullSizeText(mapKey);
        kit::TMXTileMapLoader::loadEmbedMap(
            *mapa, mapKey, xml, atlasName,
            [](const std::string& bitmapKey, const std::string& xmlKey) {
                return Assets::getAtlas(bitmapKey, xmlKey);
            },
            static_cast<int>(Global::resolution.x), static_cast<int>(Global::resolution.y), 1.0);
    }
    addChild(mapa);
    mapa->setTouchable(false);
}

void JuegoScene::onNewLayer(const std::shared_ptr<kit::BFSprite>& layer,
                            const kit::PropertyRecord& properties)
{
    if (properties.get("flatten") == "true") {
        layer->flatten();
    }
    if (properties.get("draw") == "false") {
        layer->setVisible(false);
    }
    if (const std::string* divide = properties.find("divide")) {
        const auto columns = numero(*divide);
        if (!columns || !(*columns >= 1.0)) {
            throw std::runtime_error(mapaKey() + ": la capa " + properties.get("index") + " tiene divide \"" +
                                     *divide + "\", que no es un número de columnas");
        }
        // The map streams one layer: a second divided layer would keep only its first strips.
        if (const int dividida = mapa->dividedLayer(); dividida >= 0) {
            throw std::runtime_error(mapaKey() + ": las capas " + std::to_string(dividida) + " y " +
                                     properties.get("index") +
                                     " tienen las dos la propiedad divide; el mapa solo divide una");
        }
        // A strip wider than the map is the whole map, as one strip of its width would be.
        const double tiras = std::min(*columns, static_cast<double>(mapa->mapWidth()));
        mapa->setDividedLayer(entero(properties.get("index")), static_cast<int>(tiras), TIRAS_VISIBLES);
    }
}

void JuegoScene::onNewTile(const std::shared_ptr<kit::BFTile>& tile, int layer, int row, int col,
                           const kit::PropertyRecord& properties)
{
    const double L = col * tileSize;
    const double R = L + tileSize;
    const double T = row * tileSize - INIT_CAMERA_Y;
    const double B = T + tileSize;
    const bool top = properties.has("up");
    const bool bottom = properties.has("down");
    const bool leftSide = properties.has("left");
    const bool rightSide = properties.has("right");
    const bool oneside = properties.has("oneside");
    if (top || bottom || leftSide || rightSide) {
        if (oneside) {
            // One-way tops touch only what has the bit 4 in both its category and its mask: the
            // hero's feet and the drops.
            if (top) {
                const std::string caer = properties.get("caer");
                if (caer == "true") {
                    plataformasOneSide.push_back(pWorld->createEdgef(L, T, R, T, 1.0, 0.0, 0.0, 4, 4));
                } else if (caer == "false") {
                    plataformasOneSideNoBajar.push_back(pWorld->createEdgef(L, T, R, T, 1.0, 0.0, 0.0, 4, 4));
                }
            }
        } else {
            // The side edges lean one pixel inward at the top.
            if (leftSide) {
                plataformasNormalesAplastadoras.push_back(
                    pWorld->createEdgef(L + 1, T, L, B, 1.0, 0.0, 0.0, 3, 3));
            }
            if (rightSide) {
                plataformasNormales.push_back(pWorld->createEdgef(R - 1, T, R, B, 1.0, 0.0, 0.0, 3, 3));
            }
            if (bottom) {
                plataformasNormales.push_back(pWorld->createEdgef(L, B, R, B, 1.0, 0.0, 0.6, 3, 3));
            }
            if (top) {
                plataformasNormales.push_back(pWorld->createEdgef(L, T, R, T, 1.0, 0.0, 0.0, 3, 3));
            }
        }
    }
    mapa->addTile(tile, layer, row, col);
}

void JuegoScene::onNewObject(kit::PropertyRecord record)
{
    componentsInfo.push_back(std::move(record));
}

void JuegoScene::crearContenedores()
{
    containerOtros = std::make_shared<platform::Sprite>();
    containerOtros->setTouchable(false);
    containerProta = std::make_shared<platform::Sprite>();
    containerProta->setTouchable(true);
    containerEnemigos = std::make_shared<platform::Sprite>();
    containerEnemigos->setTouchable(false);
    containerJefes = std::make_shared<platform::Sprite>();
    containerJefes->setTouchable(false);
    containerGUI = std::make_shared<platform::Sprite>();
    containerGUI->setTouchable(false);
    addChild(containerOtros);
    addChild(containerEnemigos);
    addChild(containerProta);
    addChild(containerJefes);
    addChild(containerGUI);
}

void JuegoScene::crearCuerpos()
{
    // The edges keep their absolute coordinates: the bodies sit at the origin.
    auto cuerpo = [this](const std::vector<std::shared_ptr<kit::BFShape>>& shapes, int tipo) {
        auto body = pWorld->createBody(shapes, kit::BFBody::STATIC, true);
        body->setUserData(MyContactListener::UserData{tipo, nullptr});
        return body;
    };
    bodyPlataformasOneSide = cuerpo(plataformasOneSide, ONE_SIDE_PLATFORM);
    bodyPlataformasOneSideNoBajar = cuerpo(plataformasOneSideNoBajar, ONE_SIDE_PLATFORM_NO_ABAJO);
    bodyPlataformasNormales = cuerpo(plataformasNormales, NORMAL_PLATFORM);
    bodyPlataformasNormalesAplastadoras =
        cuerpo(plataformasNormalesAplastadoras, NORMAL_PLATFORM_APLASTADORA);
}

void JuegoScene::addObjetos()
{
    for (const kit::PropertyRecord& record : componentsInfo) {
        const std::string name = record.get("name");
        const MapObject object{record, entero(record.get("x")), entero(record.get("y")), spawnCameraY()};
        for (const Fila& fila : FILAS) {
            const bool exact = fila.key == "prota";
            if (exact ? name == fila.key : name.find(fila.key) != std::string::npos) {
                fila.hacer(*this, object);
                break;
            }
        }
    }
}

void JuegoScene::addLogo()
{
    logoNubrika = std::make_shared<platform::Image>(
        Assets::getTextures("Miscelanea_Sheet_BMP", "Miscelanea_Sheet_XML", "logo_nubrika").front());
    logoNubrika->setPivotX(logoNubrika->width() / 2.0);
    logoNubrika->setX(400.0);
    logoNubrika->setY(2.0);
    containerGUI->addChild(logoNubrika);
}

} // namespace game
