/*
 * Drives the second boss's bolt from its wait above the view to the end of its explosion.
 * addToScene starts a tween on posY, update copies the map position to both clips and tests the
 * hero, and the tween's end calls rayoSuelo, which switches from the falling test to the explosion
 * test. When the explosion clip completes, update only marks the bolt; removeFromScene does the
 * taking down.
 */
#include "game/Components/MonstruoFinal2/RayoMonstruo2.hpp"

#include "game/Assets.hpp"
#include "game/Components/MonstruoFinal2/MonstruoFinal2Component.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/tween/Tweener.hpp"

#include <cmath>
#include <stdexcept>

namespace game {

namespace {

// The second boss's texture with the first boss's XML: served from the cache, where the second
// boss's own XML built the atlas.
constexpr const char* ATLAS_BMP = "Monstruo_Final_2_Sheet_BMP";
constexpr const char* ATLAS_XML = "Monstruo_Final_1_Sheet_XML";

// The hero tests, screen pixels.
constexpr double CAIDA_DX = 30.0;
constexpr double EXPLOSION_DX = 80.0;
constexpr double EXPLOSION_ALTURA = 50.0;
constexpr double EXPLOSION_DY = 40.0;

std::shared_ptr<platform::MovieClip> crearClip(const char* prefix, bool loop)
{
    auto clip = std::make_shared<platform::MovieClip>(Assets::getTextures(ATLAS_BMP, ATLAS_XML, prefix),
                                                      RayoMonstruo2::FPS);
    clip->setLoop(loop);
    clip->setSmoothing(Global::suavizadoValue);
    // With the pivot at the middle of the bottom edge, a clip's x and y are the bolt's tip or the
    // explosion's foot, which the hero tests rely on.
    clip->setPivotX(clip->width() / 2.0);
    clip->setPivotY(clip->height());
    clip->setTouchable(false);
    return clip;
}

} // namespace

// The x is read once, so a hero who walks on during the 0.9 s of wait and fall is not followed.
// Without a hero it is 0.
RayoMonstruo2::RayoMonstruo2(int /*x*/, int /*y*/, JuegoScene& juego, MonstruoFinal2Component& boss,
                             int SPAWN_CAMERA_Y)
    : posX(juego.prota ? juego.prota->posX : 0), posY(SPAWN_CAMERA_Y - ALTURA_INICIAL),
      posYSuelo(boss.posY + SUELO_BAJO_JEFE), _juego(juego)
{
    _rayo = crearClip("rayo", true);
    _explosion = crearClip("ex", false);
    // Both clips join the juggler in addToScene, well before the landing; left playing, the
    // explosion would run out unseen.
    _explosion->stop();
}

RayoMonstruo2::~RayoMonstruo2() = default;

double RayoMonstruo2::getProperty(std::string_view name) const
{
    if (name == "posY") {
        return posY;
    }
    throw std::invalid_argument("RayoMonstruo2: no hay propiedad " + std::string(name));
}

void RayoMonstruo2::setProperty(std::string_view name, double value)
{
    if (name != "posY") {
        throw std::invalid_argument("RayoMonstruo2: no hay propiedad " + std::string(name));
    }
    // A late tween step must not move a bolt that has been removed.
    if (!_removed) {
        posY = value;
    }
}

void RayoMonstruo2::addToScene()
{
    if (_added || _removed) {
        return;
    }
    _added = true;
    // Placed here as well as in update, so the clips have their position before the first update.
    _rayo->setX(posX - _juego.cameraX());
    _rayo->setY(posY - _juego.cameraY());
    _explosion->setX(_rayo->x());
    _explosion->setY(_rayo->y());
    _juego.containerEnemigos->addChild(_rayo);
    auto& juggler = Global::juggler();
    juggler.add(_rayo);
    juggler.add(_explosion);

    platform::TweenOptions caida;
    caida.delay = ESPERA_CAIDA;
    caida.ease = platform::Ease::linear;
    caida.onComplete = _vida.guard([this] { rayoSuelo(); });
    // shared_from_this needs a std::shared_ptr owner; on a bolt made any other way it throws
    // std::bad_weak_ptr.
    Global::tweens().to(shared_from_this(), SEGUNDOS_CAIDA, {{"posY", posYSuelo}}, std::move(caida));
}

void RayoMonstruo2::update(double /*elapsed*/)
{
    if (_removed) {
        return;
    }
    _rayo->setX(posX - _juego.cameraX());
    _rayo->setY(posY - _juego.cameraY());
    _explosion->setX(_rayo->x());
    _explosion->setY(_rayo->y());
    // After the clips are placed, since the test compares display coordinates and would otherwise
    // use the last frame's.
    updateColisionProta();
    if (_explotando && _explosion->isComplete()) {
        _removeMe = true;
    }
}

void RayoMonstruo2::rayoSuelo()
{
    if (_removed || _explotando) {
        return;
    }
    platform::TweenOptions desvanecer;
    desvanecer.delay = ESPERA_DESVANECER;
    Global::tweens().to(_rayo, SEGUNDOS_DESVANECER, {{"alpha", 0.0}}, std::move(desvanecer));
    // Rewound and started only now, and added after the bolt so that it is drawn over it. The bolt
    // clip stays in the layer while it fades.
    _explosion->setCurrentFrame(0);
    _explosion->play();
    _juego.containerEnemigos->addChild(_explosion);
    _explotando = true;
}

void RayoMonstruo2::updateColisionProta()
{
    const auto& prota = _juego.prota;
    if (!prota || !prota->_container || prota->cntNoMorir != 0) {
        return;
    }
    const double hx = prota->_container->x();
    const double hy = prota->_container->y();
    bool golpe = false;
    if (!_explotando) {
        // The tip must be level with the hero's y or below it: at a tip y of 300 a hero at y 300
        // is hit when 29 pixels aside, not when 30.
        golpe = _rayo->y() >= hy && std::abs(_rayo->x() - hx) < CAIDA_DX;
    } else {
        // With the foot at y 400 this hits a hero whose y lies between 310 and 390, both ends
        // excluded.
        golpe = std::abs(_explosion->y() - hy - EXPLOSION_ALTURA) < EXPLOSION_DY &&
                std::abs(_explosion->x() - hx) < EXPLOSION_DX;
    }
    if (golpe) {
        // A hero left of the bolt gets -1; one exactly under it gets 1.
        prota->recibirGolpe(hx < _rayo->x() ? -1 : 1);
    }
}

void RayoMonstruo2::removeFromScene()
{
    if (_removed) {
        return;
    }
    _removed = true;
    _vida.reset();
    // The tweener and juggler are reached only while the runtime exists; the clips are detached
    // either way.
    if (Global::runtime != nullptr) {
        auto& tweens = Global::tweens();
        tweens.killTweensOf(*this);
        // The fade is a tween of the clip, not of this object, so it needs its own kill.
        tweens.killTweensOf(*_rayo);
        auto& juggler = Global::juggler();
        juggler.remove(*_rayo);
        juggler.remove(*_explosion);
    }
    _rayo->removeFromParent();
    _explosion->removeFromParent();
}

} // namespace game
